#pragma once

#include "core/overlayresult.h"

namespace varnholt {

struct LevelContext;

/// Switches this device to the city that is linked to the player's account. Nothing changes until
/// that city has arrived whole; if it does not, the player is told and goes on with the own one.
void startAccountSync(LevelContext& level, const result::Connect& choice);

}  // namespace varnholt
