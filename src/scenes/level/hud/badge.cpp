/*
 * Keeps a number and a shown state, and acts only when one of them changes.
 */
#include "scenes/level/hud/badge.h"

#include "platform/display/transition.h"
#include "scenes/shared/pieces.h"

namespace varnholt {

Badge::Badge(Display& display, const ui::Kit& kit, Vec2 centre) : Group(display), kit(kit) {
    setPosition(centre);
    alpha = 0;
}

void Badge::setCount(int value) {
    // The number starts at 0, so a first count of 0 draws nothing.
    if (std::exchange(number, value) == value)
        return;
    clear();
    addCountBadge(kit, *this, {}, value);
}

void Badge::setShown(bool isShown) {
    if (std::exchange(shown, isShown) == isShown)
        return;
    // Stops a fade in the other direction, so the new one starts from the present alpha.
    cancelTransitions();
    to({.time = 500ms, .alpha = isShown ? 1 : 0});
}

}  // namespace varnholt
