#pragma once

namespace varnholt {

struct LevelContext;

/// The window is minimised or closing: drops what is unconfirmed and saves within the call.
void suspendPlay(LevelContext& level);
void resumePlay(LevelContext& level);

/// Ends the game, after saving and uploading the own city if that is what is shown.
void saveAndClose(LevelContext& level);

}  // namespace varnholt
