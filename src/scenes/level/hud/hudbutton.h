#pragma once

#include "platform/display/touch.h"

namespace varnholt {

class Camera;

/// The touch rule of the heads-up display and the visit bar: the object swallows its touches, and
/// acts when one that began on it ends on it.
void whenPressed(Node& button, Camera& camera, Action action);
/// The same for a panel: it does not give way under the finger, and tells where the touch ended.
void whenPressedAt(Node& button, Camera& camera, std::function<void(Vec2)> action);

}  // namespace varnholt
