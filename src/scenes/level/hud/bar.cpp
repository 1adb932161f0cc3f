#include "scenes/level/hud/bar.h"

#include "platform/display/transition.h"

namespace varnholt {

void HudBar::fadeTo(double opacity, Millis time) {
    fade.cancel();
    if (time > 0ms)
        fade = to({.time = time, .alpha = opacity});
    else
        alpha = opacity;
}

}  // namespace varnholt
