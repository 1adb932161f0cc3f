#pragma once

#include "city/model/savedmap.h"

namespace varnholt {

struct LevelContext;

/// Brings the own city onto the screen and starts play on it. It comes from the saved file; from
/// the server when there is no file or the server's record is further on; and only when there is
/// no map at all from the terrain generator. A map that was `kept` during a visit stands in for
/// the file.
void getMyMap(LevelContext& level, std::optional<SavedMap> kept = {});

}  // namespace varnholt
