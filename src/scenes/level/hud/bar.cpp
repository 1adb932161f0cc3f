/*
 * Keeps the running fade as a task, so that a later call can cancel it even during its delay.
 */
#include "scenes/level/hud/bar.h"

#include "platform/display/transition.h"

namespace varnholt {

void HudBar::fadeTo(double opacity, Millis time, Millis delay) {
    fade.cancel();
    if (time > 0ms)
        fade = to({.time = time, .delay = delay, .alpha = opacity});
    else
        alpha = opacity;
}

}  // namespace varnholt
