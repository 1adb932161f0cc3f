#pragma once

#include "scenes/overlayrequest.h"

#include <string_view>

namespace varnholt {

struct CityContext;

/// Closes the overlay that is up, if any, without an answer, and opens another at once.
void handOver(CityContext& game, const OverlayRequest& next);

/// SHOW ME: hands over to the build menu, with the detail panel of this kind open. An unknown id
/// does nothing.
void showInBuildMenu(CityContext& game, std::string_view id);

}  // namespace varnholt
