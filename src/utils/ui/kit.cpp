/*
 * Makes texts in the current language's font and keeps one layer on the stage for dialogs.
 * `addText` wraps at the given width and `addLabel` limits a single line to it; both leave
 * alignment, height and anchor to `place`.
 */
#include "utils/ui/kit.h"

#include "core/numbers.h"
#include "platform/display/display.h"

namespace varnholt::ui {

namespace {

// The divisor 2.0 keeps the division out of whole numbers: a middle value of 1 becomes the anchor
// 0.5, not 0.
Handle<Text> place(Group& parent, Vec2 position, std::string text, TextStyle style,
                   const TextOptions& options) {
    style.align = options.align;
    style.maxHeight = options.maxHeight;
    const auto made = parent.addText(std::move(text), position, std::move(style));
    // Both enumerations run from the near edge over the middle to the far edge.
    made->setAnchor(static_cast<int>(options.align) / 2.0, static_cast<int>(options.anchor) / 2.0);
    return made;
}

}  // namespace

Kit::Kit(Display& display, const AssetsManager& assetsManager, const Language& language)
    : display(display), assetsManager(assetsManager), language(language),
      dialogs(display.stage().addGroup()) {}

// Read from the viewport at each call, so a call after a resize gives the new area.
Screen Kit::screen() const {
    return Screen(display.viewport().visible());
}

Handle<Text> Kit::addText(Group& parent, Vec2 position, std::string text, double size,
                          Colour colour, const TextOptions& options) const {
    // A font in the options goes before the language's own.
    const char* font = options.font ? options.font : language._textFont();
    return place(parent, position, std::move(text),
                 {.font = font, .size = size, .colour = colour, .wrapWidth = options.width},
                 options);
}

Handle<Text> Kit::addLabel(Group& parent, Vec2 position, std::string text, double size,
                           Colour colour, const TextOptions& options) const {
    const char* font = options.font ? options.font : language._textFont();
    return place(parent, position, std::move(text),
                 {.font = font, .size = size, .colour = colour, .maxWidth = options.width},
                 options);
}

Handle<Text> Kit::floatText(Group& layer, Vec2 position, std::string text, double zoom) const {
    // Size 16 at zoom 1, held at 12 from zoom 1.34 or so upwards and at 22 below about 0.73.
    const double size = mclamp(16 / zoom, 12, 22);
    auto label = addText(layer, position, std::move(text), size, _uiColour1, {.width = 500});
    // Fading and rising are separate transitions because their easing differs. Both take 2 s, and
    // the second removes the label, so the returned handle is of use only until then.
    label->to({.time = 2s, .alpha = 0, .easing = easing::inSine});
    label->to({.time = 2s, .y = position.y - 90, .removeAtEnd = true});
    return label;
}

Group& Kit::raiseDialogLayer() const {
    // Without this, nodes added to the stage after the kit was made would cover the dialogs.
    dialogs->toFront();
    return *dialogs;
}

}  // namespace varnholt::ui
