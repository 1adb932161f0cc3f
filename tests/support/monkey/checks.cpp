/*
 * Judges the running game in three ways: whether the player is free to act, whether the map agrees
 * with itself, and whether a city survives a restart. The first answers with a reason in words,
 * the other two throw at the first mismatch. Only reload() sends commands to the driver.
 */
#include "support/monkey/checks.h"

#include "app/game.h"
#include "city/model/city.h"
#include "city/model/savedmap.h"
#include "city/view/cityview.h"
#include "scenes/level/camera.h"
#include "scenes/level/keys.h"
#include "scenes/level/levelcontext.h"
#include "support/driver/driver.h"
#include "support/monkey/aim.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt::test {

namespace {

/// What the player has made of each tile, without the clocks and the shade of the ground.
std::vector<std::string> madeTiles(const City& city) {
    std::vector<std::string> records;
    for (const auto [x, y] : wholeMap) {
        // A copy, so that levelling these fields leaves the city as it is.
        Building tile = city.buildings(x, y);
        tile.noise = 0.5;
        tile.timeLastYield = tile.timeLastXP = 0;
        records.push_back(encodeTile(tile));
    }
    return records;
}

void demand(bool isSo, std::string_view what) {
    if (!isSo)
        throw std::runtime_error(fmt::format("{} did not come back", what));
}

}  // namespace

std::string whyNotFree(Driver& driver) {
    const LevelContext& level = driver.level();
    const GameStats& stats = level.gameStats;
    const Group& world = *level.cityView.layers.masterDisplayGroup;
    // All conditions are evaluated before the loop looks at the first, so none may count on an
    // earlier one being false. When several hold, the earliest in the list is reported.
    const std::pair<bool, const char*> hindrances[]{
        {level.scenes.isOverlay(), "an overlay is up"},
        {level.kit.hasDialog(), "a dialog is up"},
        {level.interaction.hasTool(), "a tool is in hand"},
        {!stats.myMap, "another city is shown"},
        {stats.firstLoad, "the tutorial runs"},
        {!stats.loaded || !stats.canOnFrame, "play is held"},
        {!stats.canCollectIncome || !stats.canRecalculate, "the simulation is held"},
        {!level.scenes.canOverlay, "no overlay may open"},
        {!level.camera.isListening, "the camera is off"},
        {!level.keys.isListening || level.display.input().focusedField(), "the keys are off"},
        {level.interaction.touchHasSelection, "a building is held"},
        {level.interaction.touchMode != TouchMode::None, "taps on the map are off"},
        {!world.isVisible || world.alpha < 1, "the map is hidden"}};
    for (const auto& [isSo, what] : hindrances)
        if (isSo)
            return what;
    // The flags can all be clear while something still lies over the bar, so the build button
    // itself is looked for.
    const bool showsBar =
        std::ranges::count(uncoveredInterface(driver), iconPicture("build"), &Sighting::name) > 0;
    return showsBar ? "" : "the bottom bar is hidden or covered";
}

void checkMap(Driver& driver) {
    const City& city = driver.level().city;
    const auto fail = [](GridPoint at, std::string_view what) {
        throw std::runtime_error(fmt::format("at {} {}, {}", at.x, at.y, what));
    };
    // Landscapes may overlap each other, as placing lets them; nothing else may overlap anything.
    Grid<int> covers;
    // Counted apart from the other buildings, so that the check below can tell a permitted overlap
    // from a forbidden one, whichever building comes first.
    Grid<int> landscapes;
    // Goes one tile beyond the map, or a building anchored just outside would never be met.
    for (const GridPoint at : wholeMap.widened(1)) {
        const Building& tile = city.buildings(at.x, at.y);
        if (!tile.hasBuilding())
            continue;
        if (!isOnMap(at.x, at.y))
            fail(at, "a building stands off the map");
        const bool isLandscape = tile.building.isLandscape();
        for (const GridPoint under : footprint(at.x, at.y, tile.size()).clipped()) {
            int& mine = (isLandscape ? landscapes : covers)(under.x, under.y);
            const int others = (isLandscape ? covers : landscapes)(under.x, under.y);
            // Two houses on a tile bring mine to 2 and fail; two landscapes reach 2 as well but
            // pass; a house on a landscape finds others at 1 and fails.
            if ((++mine > 1 && !isLandscape) || others > 0)
                fail(under, "two buildings overlap");
            if (!city.isTileABuilding(under.x, under.y))
                fail(under, "a building is missing from the statistics");
        }
    }
    // The reverse of the check above: a tile that the city counts as built must lie under a
    // footprint found in the first pass.
    for (const GridPoint at : wholeMap)
        if (city.isTileABuilding(at.x, at.y) && covers(at.x, at.y) + landscapes(at.x, at.y) == 0)
            fail(at, "the statistics hold a building that is gone");
}

void reload(Driver& driver) {
    // The suspension drops what is unconfirmed, and saves.
    driver.platform().suspend();
    // Both are copies, since they must outlive the level that the restart takes away, and are
    // taken after the suspension, so that they match what was saved.
    const Record before = driver.level().gameStats;
    const std::vector<std::string> tilesBefore = madeTiles(driver.level().city);
    driver.run("restart");
    // The level can be null at first, so it is tested before the city is asked.
    driver.waitUntil([&] { return driver.game().level() && driver.level().city.holdsOwnMap(); },
                     "the saved city");

    const std::vector<std::string> tiles = madeTiles(driver.level().city);
    // Both lists hold one record for each tile of the map, so they end together and one iterator
    // is enough for the test.
    const auto [was, is] = std::ranges::mismatch(tilesBefore, tiles);
    if (is != tiles.end())
        demand(false, fmt::format("the tile '{}', now '{}',", *was, *is));
    const Record& after = driver.level().gameStats;
    demand(after.getMoney() == before.getMoney() && after.getGold() == before.getGold(),
           "the purse");
    demand(after.level == before.level && after.xp == before.xp, "the level");
    demand(after.unlockedAreas == before.unlockedAreas, "the land");
    demand(after.warehouse == before.warehouse, "the warehouse");
    // Comes after the comparison, so that nothing which happens in play can alter the figures
    // first.
    driver.run("start");
}

}  // namespace varnholt::test
