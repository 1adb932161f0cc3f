/*
 * Builds the speech once in the constructor, from back to front: a screen lock that takes the
 * touches, the scroll with its text, and the advisor's picture. The origin follows the screen's
 * bottom left corner, so what stands on the screen has a negative y. A button, if wanted, is added
 * to the scroll afterwards.
 */
#include "scenes/level/guide/speech.h"

#include "platform/display/display.h"
#include "utils/ui/button.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr Vec2 scrollAt{440, -122};
constexpr Vec2 scrollSize{470, 226};
constexpr Vec2 advisorSize{204, 280};
constexpr Colour ink = Colour::bytes(74, 52, 32);

}  // namespace

Speech::Speech(Display& display, const ui::Kit& kit, SpeechOptions options)
    : Group(display), kit(kit) {
    ui::followScreen(kit, *this, [this](const Screen& screen) {
        setPosition({screen._originX, screen._originY + screen._h});
    });
    isHitTestable = true;
    ui::whenTouchEnds(*ui::createScreenLock(*this, 0.2), std::move(options.onTouched));

    scroll = addGroup(scrollAt);
    scroll->addImage("images/helppopup.png", {}, scrollSize);
    // With a button the text moves up by 22 and its height limit drops from 140 to 96, which keeps
    // it clear of the button at y 54.
    const auto text =
        kit.addText(*scroll, {0, options.hasButton ? -20.0 : 2}, std::move(options.text), 17, ink,
                    {.width = 330, .maxHeight = options.hasButton ? 96.0 : 140});
    text->effect = effects::linearWipe(0, {0, 1}, 1);
    text->to({.time = 1s, .intensity = 1});

    const auto cross = kit.getImage(*scroll, "close", {183, -76}, Vec2{26, 26});
    cross->fill = Colour::grey(0.4);
    cross->alpha = 0;
    cross->to({.time = 500ms, .delay = readingTime, .alpha = 1});

    // Rises from the bottom edge each time it speaks.
    const auto advisor = addImage("images/tutorial.png", {120, advisorSize.y / 2}, advisorSize);
    // The picture's centre goes from 140 below the bottom edge to 140 above it, so its lower side
    // ends on the edge.
    advisor->to({.time = 400ms, .y = -advisorSize.y / 2, .easing = easing::outCubic});
}

Handle<ui::Button> Speech::addButton(std::string label, Action onRelease) {
    return ui::newButton(
        kit, *scroll,
        {.position = {0, 54}, .text = std::move(label), .onRelease = std::move(onRelease)});
}

}  // namespace varnholt
