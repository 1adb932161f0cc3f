#pragma once

#include "platform/time/scope.h"

namespace varnholt {

struct BuildingSpec;
struct CityContext;

// Both questions go with `owner`, unanswered.

/// Asks for a new name for a kind of building. When one is given, it is applied to every copy and
/// saved, and `onRenamed` is called.
void renameBuilding(CityContext& game, Scope& owner, const BuildingSpec& spec, Action onRenamed);

/// Asks whether a building shall be deleted for good.
void confirmRemoval(CityContext& game, Scope& owner, const BuildingSpec& spec, Action onYes);

}  // namespace varnholt
