/*
 * Works out the yearly product of a city and the wording and colour of its happiness rating, from
 * the map and the game stats, changing neither.
 */
#include "scenes/cityinfo/progress.h"

#include "city/model/citymap.h"
#include "core/gamestats.h"
#include "scenes/citystats/tallies/categories.h"
#include "utils/language.h"
#include "utils/ui/look.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double hoursPerYear = 24 * 365;

// The bounds are tested from the highest down, so the first match wins and the order matters.
// Exactly 1 is average, as that one bound is exclusive; 1.02 is above average.
std::string ratingText(const Language& language, double happiness) {
    return happiness >= 1.35   ? language.translate("masterful")
           : happiness >= 1.25 ? language.translate("brilliant")
           : happiness >= 1.15 ? language.translate("very good")
           : happiness >= 1.05 ? language.translate("good")
           : happiness > 1     ? language.translate("above average")
           : happiness >= 0.9  ? language.translate("average")
           : happiness >= 0.75 ? language.translate("below average")
                               : language.translate("needs improvement");
}

}  // namespace

Gdp getGdp(const CityMap& map, const GameStats& stats) {
    double hourly = 0;
    for (const GridPoint at : wholeMap)
        hourly += getHourlyYield(map.buildings(at), stats);
    // Only sales count. A negative selling amount is raised to 0, so it cannot lower the sum.
    for (const Resource resource : allResources)
        hourly += std::max(stats.trade[resource].selling, 0.0) * _sellPrice[resource] *
                  settlementsPerHour;

    const double total = hourly * hoursPerYear;
    // A city without residents or jobs gets 0 per head instead of a division by zero. An hourly 10
    // makes 87,600 a year, or 876 for each of 100 heads.
    const double heads = stats.residential + stats.commercial + stats.industrial;
    return {total, heads > 0 ? std::floor(total / heads) : 0};
}

GameRating getGameRating(const Language& language, double rt_Happiness) {
    // The colour has bounds of its own: 0.95 is neutral and 0.8 takes the loss colour.
    return {ratingText(language, rt_Happiness), rt_Happiness >= 1     ? goodColour
                                                : rt_Happiness >= 0.9 ? _uiColour1
                                                                      : ui::lossColour};
}

}  // namespace varnholt
