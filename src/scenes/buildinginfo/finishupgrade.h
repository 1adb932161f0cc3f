#pragma once

#include "core/overlayresult.h"

namespace varnholt {

struct CityContext;

/// What follows paid upgrades on the map: dust and hammering, a recalculation, and a save.
void finishUpgrade(CityContext& game, const result::Upgrade& upgrade);

}  // namespace varnholt
