/*
 * Turns touches on a node into one action, run when the finger lifts. Both public functions go
 * through `listen`, whose handler remembers the last finger that pressed, takes the focus for it
 * and swallows every event it gets.
 */
#include "scenes/level/hud/hudbutton.h"

#include "platform/display/display.h"
#include "scenes/level/camera.h"
#include "scenes/level/levelcontext.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

namespace {

constexpr double pressedScale = 0.92;

bool isCovered(const LevelContext& level) {
    return level.scenes.isOverlay() || !level.scenes.canOverlay;
}

void listen(Node& button, LevelContext& level, bool givesWay, std::function<void(Vec2)> action) {
    button.swallowTouches();
    button.onTouch([&button, &level, givesWay, action = std::move(action),
                    finger = std::optional<int>()](const TouchEvent& event) mutable {
        Input& input = button.display().input();
        if (event.phase == TouchPhase::Began) {
            finger = event.id;
            input.setFocus(&button, event.id);
            if (givesWay)
                button.setScale(pressedScale);
        } else if (event.isOver()) {
            level.camera.resetTouch();
            // With two fingers down the later one counts, and the end of the other does nothing to
            // the button.
            if (finger != event.id)
                return true;
            finger.reset();
            // Back to full size before the bounds are tested, so a touch that ends near the rim
            // still counts.
            if (givesWay)
                button.setScale(1);
            if (event.phase == TouchPhase::Ended && input.focusOf(event.id).get() == &button &&
                button.contentBounds().contains(event.position()) && !isCovered(level))
                action(event.position());
        }
        return true;
    });
}

}  // namespace

void whenPressed(Node& button, LevelContext& level, Action action) {
    // The press effect ends by setting the scale to exactly 1, which would lose any other scale,
    // so a node that is scaled at this moment goes without it.
    const bool isUnscaled = button.xScale == 1 && button.yScale == 1;
    listen(button, level, isUnscaled, [action = std::move(action)](Vec2) { action(); });
}

void whenPressedAt(Node& button, LevelContext& level, std::function<void(Vec2)> action) {
    listen(button, level, false, std::move(action));
}

}  // namespace varnholt
