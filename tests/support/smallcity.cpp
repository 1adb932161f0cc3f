/*
 * Turns pictures made of characters into a map and reads the map back in the same characters, so
 * that a test can state a layout and compare the outcome as text. Drawing sets the tiles first,
 * then their joins, then has the city finish its map. The constructor remembers the area of its
 * picture, and that area alone is read back, whatever is drawn elsewhere later.
 */
#include "support/smallcity.h"

#include "city/model/editing.h"

namespace varnholt::test {
namespace {

// A field that is left out keeps the default of BuildingSpec, so a kind states just the traits
// that set it apart. Tests may count on these figures: one r2 at -10 power and one u1 at 15 leave
// 5.
Catalogue smallCatalogue() {
    using enum BuildingType;
    std::vector<BuildingSpec> specs{
        {.name = "r1", .type = Residential, .price = 1000, .residential = 100, .happiness = -10},
        {.name = "r2", .type = Residential, .residential = 10, .power = -10},
        {.name = "r3", .type = Residential, .width = 300, .height = 200, .residential = 1000},
        {.name = "r4",
         .type = Residential,
         .power = -10,
         .water = -5,
         .food = -5,
         .needsRoad = true},
        {.name = "c1",
         .type = Commercial,
         .price = 1000,
         .xp = 55,
         .jobs = 100,
         .timeToYield = 60,
         .yield = 100},
        {.name = "c2", .type = Commercial, .power = -10, .timeToYield = 60, .yield = 100},
        {.name = "c42", .type = Commercial, .width = 200, .water = -5, .nextToWater = true},
        {.name = "c50", .type = Commercial, .onShore = true},
        {.name = "c51", .type = Commercial, .onRoad = true, .canPlaceOnRoad = true},
        {.name = "i1", .type = Industrial, .pollution = 40},
        {.name = "i29",
         .type = Industrial,
         .gold = 3,
         .xp = 100,
         .timeToYield = 3600,
         .yieldGold = 2},
        {.name = "i30", .type = Industrial, .gold = 3, .yieldGold = 2},
        {.name = "g13", .type = Commercial, .gold = 10},
        {.name = "u1", .type = Utilities, .power = 15},
        {.name = "u2", .type = Utilities, .power = 50, .water = 30},
        {.name = "g1",
         .type = Community,
         .needsRoad = true,
         .radius = 3,
         .cityService = CityService::Police},
        {.name = "g4", .type = Community, .radius = 3, .cityService = CityService::Health},
        {.name = "d1", .type = Decorations, .happiness = 10, .pollution = -100},
        {.name = "t1", .type = Decorations, .price = 200, .happiness = 2},
        {.name = "l1", .type = Decorations, .width = 200},
        {.name = "w1", .type = Military}};
    // The four docks differ in name alone.
    for (const char* dock : {"i38", "i39", "i40", "i41"})
        specs.push_back({.name = dock, .type = Industrial, .width = 200, .onWater = true});
    return Catalogue(std::move(specs));
}

char symbolOf(const Building& tile) {
    // A building hides the ground below it: a house on a road tile shows as H, not R.
    if (tile.hasBuilding())
        return tile.building.isTree() ? 't' : tile.building.isWall() ? 'w' : 'H';
    if (tile.isWater)
        return tile.isRoad ? '=' : tile.isPath ? '-' : '~';
    return tile.isRoad ? 'R' : tile.isPath ? 'P' : '.';
}

}  // namespace

SmallCity::SmallCity(const Picture& picture) : TestCity(smallCatalogue(), {}) {
    if (picture.empty())
        return;
    // Both ends of the area are included, hence the -1: a picture of 3 columns and 2 rows covers x
    // 10 to 12 and y 10 to 11.
    pictured = {origin.x, origin.y, origin.x + static_cast<int>(picture[0].size()) - 1,
                origin.y + static_cast<int>(picture.size()) - 1};
    draw(picture);
}

void SmallCity::draw(const Picture& picture, GridPoint at) {
    // The first row sets the width, so there must be one, and no later row may be shorter.
    const TileArea area{at.x, at.y, at.x + static_cast<int>(picture[0].size()) - 1,
                        at.y + static_cast<int>(picture.size()) - 1};
    for (const auto [x, y] : area) {
        const char symbol = picture[y - at.y][x - at.x];
        // The three flags are written for every tile, so "." turns water, road or path back into
        // land. A building that already stands there is not removed by it.
        tile(x, y).isWater = symbol == '~';
        tile(x, y).isRoad = symbol == 'R';
        tile(x, y).isPath = symbol == 'P';
        if (symbol == 't' || symbol == 'H' || symbol == 'w')
            put(x, y, symbol == 't' ? "t1" : symbol == 'H' ? "r1" : "w1");
    }
    // A second pass, because a join depends on the neighbours, and during the first pass some of
    // them do not have their new kind yet.
    for (const auto [x, y] : area) {
        redrawPaths(city, x, y);
        redrawRoads(city, x, y);
    }
    city.finishMap();
}

Picture SmallCity::picture() const {
    Picture rows(pictured.yMax - pictured.yMin + 1);
    // Symbols are appended, so this relies on the area running through each row with x rising.
    for (const GridPoint at : pictured)
        rows[at.y - pictured.yMin] += symbolOf(city.buildings(at));
    return rows;
}

void SmallCity::lockArea(int bx, int by) {
    // Counts in areas, not tiles. The tiles' own lock state is derived from the areas and has to
    // be rebuilt after the change.
    stats.unlockedAreas.setUnlocked(bx, by, false);
    city.rebuildIsTileLocked();
}

void SmallCity::settle() {
    city.finishMap();
    city.reCalculateStatsNow();
}

}  // namespace varnholt::test
