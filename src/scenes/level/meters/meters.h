#pragma once

namespace varnholt {

struct LevelContext;

/// In a debug run on the desktop: the profiler with `_profile`, or else the frame rate meter.
void addDebugMeter(const LevelContext& level, bool _profile);

}  // namespace varnholt
