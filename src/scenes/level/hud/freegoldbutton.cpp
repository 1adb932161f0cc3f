/*
 * Shows a pulsing offer whose halo, dot and picture fade as one group: `offer` and `withdraw` move
 * the group's alpha through the single task `fade`. Only the 56-unit picture listens for presses,
 * so the wider halo does not enlarge the touch area.
 */
#include "scenes/level/hud/freegoldbutton.h"

#include "core/gamestats.h"
#include "platform/display/image.h"
#include "platform/display/transition.h"
#include "scenes/level/hud/hudbutton.h"
#include "scenes/level/levelcontext.h"
#include "utils/admanager.h"
#include "utils/ui/kit.h"

namespace varnholt {

FreeGoldButton::FreeGoldButton(Display& display, LevelContext& level, Vec2 centre, Action onPress)
    : Group(display), level(level) {
    setPosition(centre);
    alpha = 0;

    const auto halo = level.kit.getImage(*this, "sunburstiap", {}, Vec2{110, 110});
    halo->effect = effects::brightness(0);
    halo->to({.time = 2s,
              .delay = 1s,
              .scale = 0.6,
              .intensity = 0.4,
              .easing = easing::continuousLoop,
              .iterations = 0});

    const auto dot = level.kit.getImage(*this, "roundallredwarning", {21, -23}, Vec2{22, 22});
    dot->alpha = 0.75;
    dot->to(
        {.time = 1s, .scale = 1.1, .alpha = 1, .easing = easing::continuousLoop, .iterations = 0});

    whenPressed(*level.kit.getImage(*this, "freegold", {}, Vec2{56, 56}), level,
                std::move(onPress));
}

void FreeGoldButton::offer() {
    // Repeated offers do not restart a fade. One made during the 250 ms of a withdrawal has no
    // effect either.
    if (alpha > 0 || fade.isRunning() || level.gameStats.firstLoad ||
        !level.adManager.isAdAvailable())
        return;
    fade = to({.time = std::exchange(wasOffered, true) ? 500ms : 3000ms, .alpha = 1});
}

void FreeGoldButton::withdraw() {
    // A fade-in still under way would go on raising the alpha against this one.
    fade.cancel();
    fade = to({.time = 250ms, .alpha = 0});
}

}  // namespace varnholt
