/*
 * Lights up to five fires at random in the shown city, unless the day's count for other cities has
 * reached its limit.
 */
#include "city/model/fires.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/random.h"

namespace varnholt {
namespace {

constexpr int firesPerVisit = 5;
constexpr int drawsPerFire = 10'001;

/// A building with smoke of its own has no emitter to spare for the flames.
bool canBurn(const BuildingId& building) {
    return building.isKnown() && !building.isWall() &&
           building.spec().type != BuildingType::Decorations && building.spec().emitter.empty();
}

void startFire(City& city) {
    // The bound ends the search where nothing can burn. A building already on fire can be drawn
    // again, so five calls may leave fewer than five burning.
    for (int draw = 0; draw < drawsPerFire; ++draw) {
        const int x = city.random.between(1, _maxTilesX);
        Building& tile = city.buildings(x, city.random.between(1, _maxTilesY));
        if (canBurn(tile.building)) {
            tile.isOnFire = true;
            return;
        }
    }
}

}  // namespace

void startFiresInCityBeingVisited(City& city) {
    if (city.gameStats.otherCityFires_Today < _maxFiresPerDay)
        for (int fire = 0; fire < firesPerVisit; ++fire)
            startFire(city);
}

}  // namespace varnholt
