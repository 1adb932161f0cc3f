/*
 * Parses small building lists and the game's own data files, then checks the fixed tables and the
 * screen layout of the core. The building cases feed JSON through Catalogue::parse and compare the
 * derived figures with worked rows. The constants are tested at known points and by their overall
 * shape, so that a changed formula shows up even between those points.
 */
#include "core/catalogue.h"
#include "core/constants.h"
#include "core/screen.h"
#include "support/corerig.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

BuildingSpec specWith(const std::string& fields) {
    // The fields are pasted into a single object, so they must not be empty or the comma before
    // them would break the JSON. The entry is read at 1 because the places of a parsed list count
    // from one.
    return Catalogue::parse(R"([{"name":"b","width":200,"height":90,)" + fields + "}]")
        .value()
        .at(1);
}

TEST(Catalogue, DerivesWhatTheFileLeavesOutFromThePrice) {
    struct Case {
        const char* fields;
        std::array<double, 8> values;  // price, xp, pollution, happiness, power, water, food, trash
    };
    // With a price of 100000 the xp is 500, a two-hundredth. A special building gets about a fifth
    // of the other figures, so -80 becomes -16 and a given power of 52 becomes 10. A pollution
    // given as 0 stays 0 and is not derived. Without a price, a commercial building costs 1e6 but
    // gets zeros elsewhere.
    const Case cases[] = {
        {R"("type":"residential","price":100000)", {1e5, 500, 29, -80, -23, -20, -18, -16}},
        {R"("price":100000,"isSpecial":true)", {1e5, 500, 6, -16, -5, -4, -4, -4}},
        {R"("price":100000,"isSpecial":true,"power":52,"pollution":0)",
         {1e5, 500, 0, -16, 10, -4, -4, -4}},
        {R"("type":"farming","price":100000,"tile":"","food":7,"power":3,"pollution":1)",
         {1e5, 500, -200, -80, 0, 0, 7, 0}},
        {R"("type":"farming","price":100000,"onWater":true)",
         {1e5, 500, 29, -80, -23, -20, -18, -16}},
        {R"("type":"military","price":1000,"tile":"0","food":7,"isSpecial":true)",
         {1000, 5, -2, 0, 0, 0, 0, 0}},
        {R"("type":"decorations","price":1000,"water":-5,"isSpecial":true)",
         {1000, 5, 0, 0, 0, 0, 0, 0}},
        {R"("type":"commercial")", {1e6, 0, 0, 0, 0, 0, 0, 0}},
        {R"("type":"admin")", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& row : cases) {
        const BuildingSpec s = specWith(row.fields);
        const std::array values{s.price, s.xp,    s.pollution, s.happiness,
                                s.power, s.water, s.food,      s.trash};
        EXPECT_EQ(values, row.values) << row.fields;
        // The needs are not read from the file but follow from the sign: a negative figure is
        // consumption.
        EXPECT_EQ(s.needsPower, s.power < 0);
        EXPECT_EQ(s.needsFood, s.food < 0);
        EXPECT_TRUE(s.display);
    }
    // Being on water overrides the tile that the file names.
    EXPECT_EQ(specWith(R"("onWater":true,"tile":"3")").tile, "water");
}

TEST(Catalogue, IndexesByIdWithTheLaterEntryWinning) {
    const auto catalogue =
        Catalogue::parse(R"([{"name":"a","width":100}, {"name":"a","width":300,"height":5}])");
    EXPECT_EQ(catalogue->getBuilding("a")->index, 2);
    // The size follows from the width, 100 to a tile, so the later entry's 300 gives 3 and shows
    // that its values replaced the first.
    EXPECT_EQ(catalogue->getPngInfo("a").size, 3);
    EXPECT_EQ(catalogue->getBuilding(""), nullptr);
    // An unknown id still gets picture measurements to work with, whereas getBuilding returns null
    // for the empty one.
    EXPECT_EQ(catalogue->getPngInfo("b").width, 72);
}

TEST(Catalogue, RefusesWhatIsNoListOfBuildings) {
    // In turn: no text, an object instead of a list, an entry that is no object, a missing width
    // and a list that is never closed. Each must come back as a failed result and not as an
    // exception.
    for (const char* text : {"", "{}", "[1]", R"([{"name":"a"}])", R"([{"name":"a","width":100})"})
        EXPECT_FALSE(Catalogue::parse(text)) << text;
}

TEST(Catalogue, TheGamesOwnTablesLoad) {
    test::CoreRig rig;
    EXPECT_TRUE(
        Catalogue::fromJson(rig.savedFiles.load("data/buildings.json")).value().getBuilding("r1"));
    const GoalTables goals = GoalTables::fromJson(rig.savedFiles.load("data/goals.json")).value();
    // Every achievement name has five steps in the table.
    EXPECT_EQ(goals.achievementNames().size() * 5, goals.achievements.size());
    EXPECT_GT(goals.challenges.at(0).threshold, 0);
    EXPECT_EQ(goals.tutorials.at(1).key, 2);
}

TEST(Constants, LevelsRiseThroughTheirKnownPoints) {
    // The points lie around the places where the steps change: from 102 to 202 the table gains
    // 10,000,000, which is 100,000 a level on average, while the last level is set out of reach.
    const std::pair<int, double> points[] = {
        {1, 100},          {50, 367'100},     {100, 1'900'000},  {102, 2'100'450},
        {202, 12'100'450}, {204, 12'556'450}, {210, 13'522'450}, {maxLevel, 1e33}};
    for (const auto& point : points)
        EXPECT_EQ(xp_Levels[point.first], point.second);
    // The search looks for a neighbour that is not larger than the one before it, so finding none
    // means that the table rises strictly.
    EXPECT_EQ(std::ranges::adjacent_find(xp_Levels, std::greater_equal()), xp_Levels.end());
    EXPECT_LT(xp_Levels[maxLevel - 1], 1e10) << "a saved record holds no more";
}

TEST(Constants, KernelsKeepTheirRimAtEverySize) {
    const auto row = [](int size, int index) {
        std::vector<double> factors;
        // A kernel reaches 4 tiles beyond the footprint on both sides, hence size + 8 columns: 14
        // for size 6 and 9 for size 1.
        for (int column = 1; column <= size + 8; ++column)
            factors.push_back(_radiation(size, index, column));
        return factors;
    };
    using testing::ElementsAre;
    // Row 11 is the first one past the footprint, which covers rows 5 to 10.
    EXPECT_THAT(row(6, 11), ElementsAre(.3, .5, .7, .9, 1, 1, 1, 1, 1, 1, .9, .7, .5, .3));
    EXPECT_THAT(row(1, 5), ElementsAre(.4, .6, .8, 1, 1, 1, .8, .6, .4));
    EXPECT_THAT(row(1, 9), ElementsAre(0, 0, .1, .3, .4, .3, .1, 0, 0));
}

TEST(Constants, HeadingAndCloseButtonFollowAWideScreen) {
    const Screen screen({-120, 0, 1200, 540});
    EXPECT_EQ(screen._headingTextX, -100);
    // The screen runs from -120 to 1080, so the button sits 35 inside the right edge and the
    // heading 20 inside the left one.
    EXPECT_EQ(screen._closeButtonX, 1045);
    EXPECT_EQ(screen.centre(), (Vec2{480, 270}));
}

}  // namespace
}  // namespace varnholt
