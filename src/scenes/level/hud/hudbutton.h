#pragma once

#include "platform/display/touch.h"

namespace varnholt {

struct LevelContext;

/// The touch rule of the heads-up display and the visit bar: the object swallows its touches, and
/// acts when one that began on it ends on it, unless an overlay or a reward has come up meanwhile.
void whenPressed(Node& button, LevelContext& level, Action action);
/// The same for a panel: it does not give way under the finger, and tells where the touch ended.
void whenPressedAt(Node& button, LevelContext& level, std::function<void(Vec2)> action);

}  // namespace varnholt
