#pragma once

#include "core/overlayresult.h"

namespace varnholt {

struct LevelContext;

/// Replaces the own city by a new island behind a dark screen, and starts play on it.
void startNewCity(LevelContext& level, const result::Reset& wish);

}  // namespace varnholt
