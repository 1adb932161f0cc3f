#pragma once

#include "core/overlayresult.h"

#include <functional>

namespace varnholt {

class Scope;
struct CityContext;

/// Asks twice before the city is given up: for the kind of reset, then for the new landscape.
void askToReset(CityContext& game, Scope& owner,
                const std::function<void(result::Reset)>& onConfirm);

}  // namespace varnholt
