#pragma once

#include "utils/ui/kit.h"

namespace varnholt::ui {

/// A label that shrinks to its width, over a copy of itself as a shadow.
class ShadowedText : public Group {
public:
    struct Look {
        double size = 20;
        Colour colour;
        TextOptions box;
        Vec2 shadowOffset{1, 1};
        Colour shadowColour{0, 0, 0, 0.9};
    };

    ShadowedText(Display& display, const Kit& kit, Vec2 position, const std::string& text,
                 const Look& look);

    const std::string& text() const { return face->text(); }
    void setText(const std::string& text);
    void setColour(Colour colour) { face->fill = colour; }

private:
    Handle<Text> shadow;
    Handle<Text> face;
};

}  // namespace varnholt::ui
