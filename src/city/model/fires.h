#pragma once

namespace varnholt {

class City;

/// Sets up to five buildings on fire for a visitor to put out, unless today's fires are used up.
/// Call it before the map is shown.
void startFiresInCityBeingVisited(City& city);

}  // namespace varnholt
