#include "scenes/level/hud/badge.h"

#include "core/constants.h"
#include "platform/display/text.h"
#include "platform/display/transition.h"
#include "utils/ui/kit.h"

namespace varnholt {

Badge::Badge(Display& display, const ui::Kit& kit, Vec2 centre) : Group(display) {
    setPosition(centre);
    alpha = 0;
    kit.getImage(*this, "roundall");
    label = kit.addLabel(*this, {}, "0", 14, _uiColour3, {.width = 20, .font = _monserratBlack});
}

void Badge::setCount(int value) {
    if (std::exchange(number, value) != value)
        label->setText(value < 1000 ? std::to_string(value) : std::to_string(value / 1000) + "k");
}

void Badge::setShown(bool isShown) {
    if (std::exchange(shown, isShown) == isShown)
        return;
    cancelTransitions();
    to({.time = 500ms, .alpha = isShown ? 1 : 0});
}

}  // namespace varnholt
