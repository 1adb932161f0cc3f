/*
 * Checks the plain state behind the game without a server: the purse's arithmetic, the message
 * log, the quoted id lists and the line of debug information. The purse and the lists stand alone,
 * while the log and the debug line take clock and device from a rig.
 */
#include "core/deviceinfo.h"
#include "core/gamestats.h"
#include "core/record/idlist.h"
#include "support/corerig.h"

#include <gmock/gmock.h>

#include <cmath>

namespace varnholt {
namespace {

// The sum is floored, not the change: 3 + 2.9 = 5.9 gives 5, and 3 - 2.5 = 0.5 gives 0. A NaN
// change leaves the 7 untouched.
TEST(Purse, RoundsDownAndStopsAtZero) {
    const std::tuple<double, double, std::int64_t> cases[] = {
        {3, -5, 0},
        {3, 2.9, 5},
        {3, -2.5, 0},
        {2'000'000.7, 0, 2'000'000},
        {123'456'789'012'345, 1, 123'456'789'012'346},
        {7, NAN, 7},
        {7, -1e300, 0}};
    for (const auto& [start, change, expected] : cases) {
        Purse purse;
        purse.setMoney(start);
        purse.addMoney(change);
        purse.setGold(start);
        purse.addGold(change);
        EXPECT_EQ(purse.getMoney(), expected);
        // Gold may exceed the 1e7 that a saved record is held to, so that limit is not the
        // purse's.
        EXPECT_EQ(purse.getGold(), expected);
    }
}

TEST(MessageLog, KeepsTheLast150RealMessages) {
    test::CoreRig rig;
    for (const char* text : {"", "loading, please wait..."})
        rig.gameStats.logMessage(text, rig.services.clock);
    EXPECT_TRUE(rig.gameStats.messageLog.empty());

    for (int i = 1; i <= 151; ++i)
        rig.gameStats.logMessage(std::to_string(i), rig.services.clock);
    // The 151st message pushes out the oldest, so "2" is now in front.
    ASSERT_EQ(rig.gameStats.messageLog.size(), 150u);
    EXPECT_EQ(rig.gameStats.messageLog.front(), (LogEntry{"2", "10:13:20pm"}));
}

TEST(IdList, NeverLeavesAStrayComma) {
    for (const auto& [id, rest] :
         {std::pair{"a", "'ab','c'"}, {"ab", "'a','c'"}, {"c", "'a','ab'"}}) {
        std::string list;
        // "a" is the start of "ab", so a plain text search would hit the wrong entry. Adding "a"
        // again changes nothing.
        for (const char* added : {"a", "ab", "c", "a"})
            addId(list, added);
        removeId(list, id);
        EXPECT_EQ(list, rest);
        EXPECT_FALSE(hasId(list, id));
    }
}

TEST(IdList, KeepsTheLastHundredFriends) {
    std::string all;
    std::string last;
    for (int i = 1; i <= 150; ++i) {
        addId(all, std::to_string(i));
        // Numbers 51 to 150 are the hundred added last.
        if (i > 50)
            addId(last, std::to_string(i));
    }
    EXPECT_EQ(trimFriends(all + ",,"), last);
}

TEST(DebugInfo, ListsItsPiecesInOrder) {
    test::CoreRig rig({.store = Store::Ios});
    rig.gameStats.deviceID = "id";
    rig.gameStats.resumeCount = 2;
    // The pattern has to match the whole line, so order and separators count; only values that
    // vary between machines are left open.
    EXPECT_THAT(
        getDebugInfo(rig.gameStats, rig.services, 3 << 20),
        testing::MatchesRegex(
            "game id = id, device id = .+, game = Varnholt City 2, city = new city, "
            "build = 1.11 \\(1110\\), model = iPhone OS [^ ]+ iPhone, mem = [0-9]+MB GPU= 3MB, "
            "level = 1, days = 0, gpId = 0, aId = 0, aR = 0, rC = 0, lan = en, "
            "dD = 2023-11-14T22:13:20Z, sV = 1.11, s = 0, lM =nil, a = 0, d = high, "
            "nF = true, sR = 2"));
}

}  // namespace
}  // namespace varnholt
