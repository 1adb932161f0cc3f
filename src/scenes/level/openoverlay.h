#pragma once

#include "scenes/overlayrequest.h"

namespace varnholt {

struct CityContext;

/// Opens an overlay over the map, unless one is up already.
void openOverlay(CityContext& game, const OverlayRequest& request);

}  // namespace varnholt
