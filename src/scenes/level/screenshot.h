#pragma once

namespace varnholt {

struct LevelContext;

/// Writes the screen, without the heads-up display and the padlocks and with a watermark, to the
/// pictures folder. False when the file could not be written.
bool takeScreenshot(LevelContext& level);

}  // namespace varnholt
