/*
 * Lays two labels of the same text, size and box over each other, the shadow first; a fully
 * transparent shadow colour makes no shadow, and setText then changes the face alone.
 */
#include "utils/ui/shadowedtext.h"

namespace varnholt::ui {

ShadowedText::ShadowedText(Display& display, const Kit& kit, Vec2 position, const std::string& text,
                           const Look& look)
    : Group(display) {
    setPosition(position);
    if (look.shadowColour.a > 0)
        shadow =
            kit.addLabel(*this, look.shadowOffset, text, look.size, look.shadowColour, look.box);
    face = kit.addLabel(*this, {}, text, look.size, look.colour, look.box);
}

void ShadowedText::setText(const std::string& text) {
    if (shadow)
        shadow->setText(text);
    face->setText(text);
}

}  // namespace varnholt::ui
