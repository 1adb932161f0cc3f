/*
 * Reads saved tiles and whole maps, sound and broken, and builds cities from them. A tile is a
 * record of fields parted by commas, and a map is an array of columns, so tile x, y is `columns[x
 * - 1][y - 1]`. `SavedMap::fromJson` refuses what is not a fitting square, and `buildMap` then
 * fits the accepted map to the 200 by 200 tiles of the city.
 */
#include "city/model/savedmap.h"
#include "support/smallcity.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt::test {
namespace {

/// A map of plain ground with houses in its first and last corner.
Json squareMap(int side) {
    // Round brackets matter: nlohmann's count and value constructor repeats the element, while
    // braces would make an array of the two values.
    Json columns(side, Json(side, "50"));
    columns.front().front() = columns.back().back() = "50,,r1";
    return columns;
}

TEST(TileRecord, WhatIsReadIsWrittenBackInItsSoundForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"45", "45"},
        {"47,1,,,,,4", "47,1,,,,,4"},
        {"46,,t1", "46,,t1"},
        {"40,6,,,,,,51,3,20,,8", "40,6,,,,,,51,3,20,,8"},
        {"50,,c1,1,7,1600000000,,,,,1600000050", "50,,c1,1,7,1600000000,,,,,1600000050"},
        {"50,,c1", "50,,c1,,,1699999999,,,,,1699999999"},
        {"50,,c1,,,5", "50,,c1,,,5,,,,,5"},
        {"50,,r1,,12,5", "50,,r1,,10"},
        {"50,,,,3", "50"},
        {"57", "56"},
        {"", "50"},
        {"72", "60"},
        {"1", "30"},
        {"35~old", "40"},
        {"50,15", "50,7"},
        {"50,-1", "50,7"},
        {"50,,padlock", "50"},
        {"50,,../x9,1,4,5", "50,,../x9,1"},
        {"x,y,r1,2,-3,z,53,-1,4,21,,9", "50,,r1"},
        {"nan,inf,r1,1e999,nan,inf,1e30,2.5,nan,-inf,,1e10,extra", "50,,r1"}};
    SmallCity game;
    // Bad fields are mended or dropped one by one and do not cost the whole tile. In
    // "50,,r1,,12,5" the level 12 becomes 10 and the date goes, while c1 keeps its date and gets a
    // second one equal to it.
    for (const auto& [record, written] : cases)
        EXPECT_EQ(encodeTile(decodeTile(5, 5, record, game.city.ids, game.startTime)), written)
            << record;
}

TEST(SavedMap, OnlyASquareOfAFittingSideIsAMap) {
    Json ragged = squareMap(200);
    ragged[77].erase(0);
    Json holed = squareMap(200);
    holed[199] = "50";
    for (const Json& value : {Json(), Json("50"), Json::object(), Json::array(), ragged, holed,
                              squareMap(15), squareMap(410), Json(10, Json(20, "50"))})
        EXPECT_FALSE(SavedMap::fromJson(value));

    Json odd = squareMap(10);
    // One odd entry does not make the map unfit; it is read as text. Indices 2 and 3 are tile 3,
    // 4, as `record` counts from 1.
    odd[2][3] = Json::array({1});
    EXPECT_EQ(SavedMap::fromJson(odd).value().record(3, 4), "1");
}

TEST(SavedMap, AHostileMapIsBuiltAndRecalculatedWithinBounds) {
    SmallCity game;
    const char* records[] = {"50,7,r3,,,,51,52,2", "50,2,i39,1", "50,,g4,,10", "50,3,no such id",
                             "50,6,i38"};
    Json columns = squareMap(200);
    // Shrinking the area by 2 leaves tiles 3 to 198, so the records land on the outer two rows and
    // columns, where footprints and effects reach over the edge.
    for (const auto [x, y] : wholeMap)
        if (!wholeMap.widened(-2).contains(x, y))
            columns[x - 1][y - 1] = records[game.random.between(0, 4)];
    buildMap(game.city, SavedMap::fromJson(columns).value());
    game.city.reCalculateStatsNow();
    EXPECT_GT(game.city.buildingsPlaced["no such id"], 0);
    EXPECT_FALSE(game.id("no such id").isKnown());
    EXPECT_FALSE(isCityService(game.city, "no such id"));
}

TEST(SavedMap, IdsThatTheCatalogueLacksGoWithTheirMap) {
    SmallCity game;
    // A kind of the catalogue stays for good.
    EXPECT_TRUE(game.id("r1").isKnown());
    const std::size_t kinds = game.city.ids.size();
    Json columns = squareMap(200);
    for (const auto [x, y] : wholeMap)
        columns[x - 1][y - 1] = fmt::format("50,,no-such-building-{}-{}", x, y);
    columns[5][5] = "50,,r1";
    game.stats.myMap = false;
    buildMap(game.city, SavedMap::fromJson(columns).value());
    // 40,000 tiles bring one new id each, except the one that was turned into r1.
    EXPECT_GE(game.city.ids.size(), kinds + 40'000 - 1);
    // This copy keeps its id in use after the tile is gone, which is why one id more than `kinds`
    // is left at the end.
    const BuildingId held = game.tile(30, 40).building;
    EXPECT_EQ(game.id("no-such-building-30-40"), held);
    EXPECT_FALSE(held.isKnown());

    game.stats.myMap = true;
    buildMap(game.city, SavedMap::fromJson(squareMap(200)).value());
    // Only what is still held stays, and stays whole.
    EXPECT_EQ(game.city.ids.size(), kinds + 1);
    EXPECT_EQ(held.name(), "no-such-building-30-40");
    EXPECT_EQ(game.id("r1").name(), "r1");
}

TEST(SavedMap, ASmallerMapIsCentredInANewRim) {
    SmallCity game;
    std::vector<std::string> said;
    game.console = Console([&said](std::string_view line) { said.emplace_back(line); });
    // An area is 5 tiles wide, so a map of 150 has 30 areas to a side. Area 1, 30 covers tiles 1
    // to 5 by 146 to 150, which the offset of 25 moves to 26 to 30 by 171 to 175.
    game.stats.unlockedAreas = UnlockedAreas(30);
    game.stats.unlockedAreas.setUnlocked(1, 30);
    buildMap(game.city, SavedMap::fromJson(squareMap(150)).value());
    EXPECT_THAT(said, testing::IsSupersetOf({"expanding from 150x150 to 200x200", "offset is 25",
                                             "expandUnlockedAreas", "expansion complete",
                                             "citySize = 0", "max = 1584"}));

    EXPECT_EQ(game.tile(26, 26).building, "r1");
    EXPECT_EQ(game.tile(175, 175).building, "r1");
    EXPECT_FALSE(game.city.isTileLocked(26, 175));
    EXPECT_TRUE(game.city.isTileLocked(25, 175));
    int water = 0;
    for (const auto [x, y] : wholeMap)
        if (game.tile(x, y).isWater) {
            ++water;
            EXPECT_FALSE((TileArea{26, 26, 175, 175}.contains(x, y)));
        }
    EXPECT_GT(water, 1000);
}

TEST(SavedMap, ALargerMapIsCroppedAndAVisitLeavesTheLandAlone) {
    SmallCity game;
    Json columns = squareMap(250);
    // Cropping takes (250 - 200) / 2 = 25 tiles off each side, so this tile, 26, 225 in the large
    // map, becomes 1, 200. Area 6, 45 holds it and has to move along.
    columns[25][224] = "50,,c1";
    const SavedMap map = SavedMap::fromJson(columns).value();
    game.stats.unlockedAreas = UnlockedAreas(50);
    game.stats.unlockedAreas.setUnlocked(6, 45);

    game.stats.myMap = false;
    buildMap(game.city, map);
    EXPECT_EQ(game.tile(1, 200).building, "c1");
    EXPECT_EQ(getCountOfBuildings(game.city, padlockId).count, 0);
    EXPECT_EQ(game.stats.unlockedAreas.side(), 50);
    EXPECT_EQ(game.stats.citySize, 1584);

    game.stats.myMap = true;
    buildMap(game.city, map);
    EXPECT_FALSE(game.city.isTileLocked(1, 200));
    // The city has 40 * 40 = 1600 areas. One is unlocked and the others have a padlock each.
    EXPECT_EQ(getCountOfBuildings(game.city, padlockId).count, 1599);
}

}  // namespace
}  // namespace varnholt::test
