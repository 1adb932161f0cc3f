#include "scenes/level/hud/hudbutton.h"

#include "platform/display/display.h"
#include "scenes/level/camera.h"

namespace varnholt {

namespace {

constexpr double pressedScale = 0.92;

void listen(Node& button, Camera& camera, bool givesWay, std::function<void(Vec2)> action) {
    button.swallowTouches();
    button.onTouch([&button, &camera, givesWay, action = std::move(action),
                    finger = std::optional<int>()](const TouchEvent& event) mutable {
        Input& input = button.display().input();
        if (event.phase == TouchPhase::Began) {
            finger = event.id;
            input.setFocus(&button, event.id);
            if (givesWay)
                button.setScale(pressedScale);
        } else if (event.isOver()) {
            camera.resetTouch();
            if (finger != event.id)
                return true;
            finger.reset();
            if (givesWay)
                button.setScale(1);
            if (event.phase == TouchPhase::Ended && input.focusOf(event.id).get() == &button &&
                button.contentBounds().contains(event.position()))
                action(event.position());
        }
        return true;
    });
}

}  // namespace

void whenPressed(Node& button, Camera& camera, Action action) {
    const bool isUnscaled = button.xScale == 1 && button.yScale == 1;
    listen(button, camera, isUnscaled, [action = std::move(action)](Vec2) { action(); });
}

void whenPressedAt(Node& button, Camera& camera, std::function<void(Vec2)> action) {
    listen(button, camera, false, std::move(action));
}

}  // namespace varnholt
