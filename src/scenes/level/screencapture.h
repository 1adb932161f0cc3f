#pragma once

#include "platform/display/fwd.h"

namespace varnholt {

struct LevelContext;

/// Replaces the live map by a blurred still of it, which covers the screen whatever shape the
/// window is given. Stills pile up until they are removed together.
Handle<Image> setScreenCapture(LevelContext& level);
void removeScreenCapture(LevelContext& level);

}  // namespace varnholt
