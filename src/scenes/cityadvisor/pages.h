#pragma once

#include "core/resource.h"
#include "platform/maths.h"

#include <functional>

namespace varnholt {

class Group;
struct CityContext;

// The advisor's three pages, each drawn into `body`.

void drawAdvicePage(CityContext& game, Group& page, Box body,
                    const std::function<void(Resource)>& onFixIt);
void drawLogPage(CityContext& game, Group& page, Box body);
/// A building's card opens in `screen`.
void drawKindsPage(CityContext& game, Group& page, Box body, Group& screen);

}  // namespace varnholt
