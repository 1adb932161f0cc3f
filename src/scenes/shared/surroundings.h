#pragma once

#include "core/catalogue.h"

#include <string>

namespace varnholt {

class City;
struct Building;

// What the bars about a placed building show: on its coverage page, and beside its bubble.

struct Gauge {
    /// The bar's `scale`.
    double share = 0;
    std::string text;
};

Gauge happinessGauge(const Building& tile);
/// Pollution fills it as cleanliness does, but has a minus sign.
Gauge ecologyGauge(const Building& tile);
Gauge coverageGauge(const City& city, const Building& tile, CityService service);

}  // namespace varnholt
