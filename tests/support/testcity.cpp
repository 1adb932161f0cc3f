/*
 * Builds the city that model tests work on, from the real data files or from tables that the test
 * hands in. The statistics are made ready before the map is finished, and time then moves by
 * scheduler frames.
 */
#include "support/testcity.h"

#include "city/model/editing.h"

namespace varnholt::test {
namespace {

std::string dataFile(const char* name) {
    // A data file that cannot be read makes value() throw, which ends the test at once.
    return readFile(resourceFolder() / "data" / name).value();
}

}  // namespace

Catalogue gameCatalogue() {
    return Catalogue::parse(dataFile("buildings.json")).value();
}

GoalTables gameGoals() {
    return GoalTables::parse(dataFile("goals.json")).value();
}

TestCity::TestCity(Catalogue kinds, GoalTables tables)
    : catalogue(std::move(kinds)), goals(std::move(tables)) {
    stats.firstLoad = false;
    stats.loaded = true;
    stats.gameTime = startTime;
    stats.resetGoals(goals);
    unlockAllLand(stats);
    city.finishMap();
}

Building& TestCity::put(int x, int y, std::string_view id, int upgrade) {
    addBuilding(city, x, y, city.ids.intern(id), upgrade);
    return city.buildings(x, y);
}

void TestCity::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        scheduler.advance();
}

void unlockAllLand(GameStats& stats) {
    constexpr int side = UnlockedAreas::areasPerSide;
    // Areas are numbered from 1, and the last one is included.
    for (const auto [bx, by] : TileArea{1, 1, side, side})
        stats.unlockedAreas.setUnlocked(bx, by);
}

}  // namespace varnholt::test
