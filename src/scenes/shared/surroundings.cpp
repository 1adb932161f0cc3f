/*
 * Turns a building's surroundings into a bar's fill and its matching percentage text.
 */
#include "scenes/shared/surroundings.h"

#include "city/model/city.h"
#include "core/numbers.h"
#include "scenes/shared/wording.h"

#include <cmath>

namespace varnholt {

namespace {

/// The `pollutionFactor` that fills the ecology bar.
constexpr double fullEcology = 0.4;

Gauge gaugeOf(double share) {
    return {share, percentText(roundHalfUp(share * 100))};
}

}  // namespace

Gauge happinessGauge(const Building& tile) {
    // Neutral is 1, so a factor of -0.2 shows 80%; the result stays between 10% and 150%.
    return gaugeOf(mclamp(1 + tile.happinessFactor, 0.1, 1.5));
}

Gauge ecologyGauge(const Building& tile) {
    Gauge gauge = gaugeOf(mclamp(std::abs(tile.pollutionFactor / fullEcology), 0, 1));
    // 0.1 gives "25%" and -0.1 "-25%"; the check prevents "-0%".
    if (tile.pollutionFactor < 0 && gauge.text != "0%")
        gauge.text.insert(0, 1, '-');
    return gauge;
}

Gauge coverageGauge(const City& city, const Building& tile, CityService service) {
    return gaugeOf(mclamp(city.tileStats(tile.gridX, tile.gridY).coverage[service], 0, 1));
}

}  // namespace varnholt
