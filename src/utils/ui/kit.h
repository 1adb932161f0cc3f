#pragma once

#include "core/constants.h"
#include "core/screen.h"
#include "platform/display/group.h"
#include "utils/assetsmanager.h"
#include "utils/language.h"

namespace varnholt::ui {

enum class VerticalAnchor { Top, Middle, Bottom };

struct TextOptions {
    double width = 600;
    /// With Left or Right, x is that edge of the box.
    Align align = Align::Centre;
    VerticalAnchor anchor = VerticalAnchor::Middle;
    /// Null: the language's `_textFont`.
    const char* font = nullptr;
    /// The letters shrink until the text is no higher than this (0: any height).
    double maxHeight = 0;
};

/// What every piece of the interface is made with: pictures by name, the language and its font, and
/// the measures of the screen. The pieces show the texts that they are handed as they stand, so
/// translate them first.
class Kit {
public:
    Kit(Display& display, const AssetsManager& assetsManager, const Language& language);

    Display& display;
    const AssetsManager& assetsManager;
    const Language& language;

    /// As the window is now.
    Screen screen() const;

    std::string translate(std::string_view key, const MarkerValue& a = {},
                          const MarkerValue& b = {}) const {
        return language.translate(key, a, b);
    }
    Handle<Image> getImage(Group& parent, std::string_view name, Vec2 centre = {},
                           std::optional<Vec2> size = {}) const {
        return assetsManager.getImage(parent, name, centre, size);
    }

    /// A text that wraps within `options.width`.
    Handle<Text> addText(Group& parent, Vec2 position, std::string text, double size, Colour colour,
                         const TextOptions& options = {}) const;
    /// A text that does not wrap: its letters shrink until it fits `options.width`.
    Handle<Text> addLabel(Group& parent, Vec2 position, std::string text, double size,
                          Colour colour, const TextOptions& options = {}) const;

    /// A text that rises from a point of the map's `layer` and fades. `zoom` keeps it readable.
    Handle<Text> floatText(Group& layer, Vec2 position, std::string text, double zoom) const;

    /// Brings the layer of the dialogs above everything else, and gives it.
    Group& raiseDialogLayer() const;
    bool hasDialog() const { return dialogs->numChildren() > 0; }

private:
    Handle<Group> dialogs;
};

}  // namespace varnholt::ui
