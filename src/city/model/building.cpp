/*
 * Works out what a building lacks from its flags, starts its clocks and measures the box that its
 * picture fills. The flags must be up to date before `warning` is asked, as it recalculates
 * nothing.
 */
#include "city/model/building.h"

namespace varnholt {

bool hasYieldClock(BuildingType type) {
    using enum BuildingType;
    return type == Commercial || type == Industrial || type == Transport || type == Military ||
           type == Farming;
}

// The order of the tests is the order of urgency: without road and power, a building reports only
// the road.
Warning Occupant::warning() const {
    const BuildingSpec& needs = spec();
    if ((needs.needsRoad && !hasRoad) || (needs.onRoad && !isOnRoad))
        return Warning::Road;
    if (needs.needsPower && !has.power)
        return Warning::Power;
    if ((needs.nextToWater && !has.water) || (needs.onWater && !isOnWater) ||
        (needs.onShore && !isOnShore))
        return Warning::FreshWater;
    if (needs.needsWater && !has.water)
        return Warning::Water;
    if (needs.needsFood && !has.food)
        return Warning::Food;
    if (needs.needsTrash && !has.trash)
        return Warning::Trash;
    return Warning::None;
}

void Occupant::startYieldClock(double gameTime) {
    // A time of 0 means that the clock has not started. A clock that already runs keeps `canYield`
    // true whatever the type.
    canYield = timeLastYield != 0 || hasYieldClock(spec().type);
    if (canYield && timeLastYield == 0)
        timeLastYield = gameTime - 1;
    // The experience clock copies the yield clock, so it stays at 0 for a type that has neither.
    if (timeLastXP == 0)
        timeLastXP = timeLastYield;
}

Box Building::contentBounds() const {
    const int side = building.isPadlock() ? landAreaSide : size();
    // A padlock takes the side of its whole land area. An unknown id has size 1 and no height,
    // which leaves just the tile.
    const double height = building.isPadlock() ? landAreaSide * _tileH
                          : building.isKnown() ? spec().height
                                               : 0;
    const Vec2 centre = position();
    return {centre.x - _tileW / 2 * side, centre.y - _tileH / 2 - height, _tileW * side,
            _tileH + height};
}

Building emptyTile(int x, int y) {
    Building tile;
    tile.gridX = x;
    tile.gridY = y;
    if (!isOnMap(x, y)) {
        tile.isWater = true;
        tile.noise = ringHeight;
    }
    return tile;
}

}  // namespace varnholt
