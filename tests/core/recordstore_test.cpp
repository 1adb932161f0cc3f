/*
 * Runs the record store through loading, mending, saving, downloading and taking over a city. Most
 * tests build a Start, which puts a record on disk and loads it, then call saveAgain() and compare
 * the JSON that comes back, so reading and writing are checked together. Where a loopback server
 * is given, loading stays open until the rig has settled and the store has chosen between the
 * local record and the server's copy.
 */
#include "core/constants.h"
#include "core/record/recordkeys.h"
#include "core/record/recordstore.h"
#include "support/corerig.h"
#include "support/loopbackserver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

using test::CoreRig;
using test::LoopbackServer;

/// A run that starts with `config` as its saved record.
struct Start : CoreRig {
    explicit Start(const std::string& config = "", std::string server = "")
        : CoreRig({.server = std::move(server)}) {
        // The file must exist before init() and getData() run, as loading looks for it. With no
        // config nothing is written and the run begins as a new player's.
        if (!config.empty())
            savedFiles.save(recordFile, config);
        records.init();
        records.getData();
    }

    Json saveAgain() {
        // saveData() refuses while firstLoad is set, so the flag is cleared to let any record
        // through.
        gameStats.firstLoad = false;
        EXPECT_TRUE(records.saveData());
        return savedFiles.load(recordFile);
    }
};

TEST(RecordStore, MakesANewRecordAndSavesItOnlyAfterTheTutorial) {
    Start run;
    const GameStats& stats = run.gameStats;
    EXPECT_TRUE(stats.gotData);
    EXPECT_EQ(stats.deviceID, run.services.files.deviceID());
    EXPECT_EQ(stats.cityName, "new city");
    // The stored time lies almost a day back, so that the first daily bonus falls due 120 seconds
    // after the start.
    EXPECT_EQ(stats.timeLastDailyBonus + secondsPerDay, CoreRig::epoch + 120);
    EXPECT_EQ(stats.achievements.size(), 4u);

    // Two conditions block a save, each tried in turn: the first load is not over, or the map
    // shown is not the own one. A refused save leaves neither a file nor a savedRecord.
    EXPECT_FALSE(run.records.saveData());
    run.gameStats.firstLoad = run.gameStats.myMap = false;
    EXPECT_FALSE(run.records.saveData());
    EXPECT_FALSE(run.services.files.hasDocument(recordFile));
    EXPECT_EQ(stats.savedRecord, "");

    run.gameStats.myMap = true;
    const Json saved = run.saveAgain();
    EXPECT_EQ(saved, parseJson(stats.savedRecord));
    // Compared as text to prove that the amount is written as a whole number; 2000000.0 would be
    // equal as a JSON value.
    EXPECT_EQ(saved["money"].dump(), "2000000");
    // A new record starts at 0, while a loaded one that lacks this key gets 1000, as a later test
    // shows.
    EXPECT_EQ(saved["lastNotificationID"], 0);
    EXPECT_EQ(saved["firstInstall"], "Tue Nov 14 22:13:20 2023");
    // The indexes start at 0, the areas in the code at 1: [0][39] here is isUnlocked(1, 40) there.
    EXPECT_EQ(saved["unlockedAreas"][18][21], 1);
    EXPECT_EQ(saved["unlockedAreas"][17][21], 0);
    EXPECT_FALSE(saved.contains("dontShowRoadUpgradeWarning"));
}

TEST(RecordStore, ARecordSurvivesLoadingAndSavingKeyForKey) {
    Json record = Start().saveAgain();
    // Every number gets a value of its own, so two keys mixed up in reading or writing cannot
    // cancel out.
    int next = 15;
    for (Json& value : record)
        if (value.is_number())
            value = next++;
    // These keys need a fixed value because of their type, format or limits. The long happiness
    // and money values show that no digits are lost.
    record.update(parseJson(R"({
        "deviceID": "other-id", "cityName": "kő", "fbId": "1", "gpId": "2", "appleId": "3",
        "firstInstall": "then", "resetLog": "easy", "language": "de", "friends": "'a','b'",
        "notificationsCollected": "'5'", "unlockedBuildings": "r1|", "cityAdvisorLog": "a - b,c",
        "achievements": "5302", "challenges": "101", "tutorials": "01",
        "hasInternetSave": true, "dontShowRoadUpgradeWarning": 1, "firstLoad": 0, "appRated": 1,
        "sound": 0, "music": 0, "detail": 2, "weather": 0, "cityAdvisor": 0, "dayNight": 0,
        "showAoE": 1, "rapidBuild": 1, "enhancedEyeTool": 1, "advancedMode": 1, "gridTool": 1,
        "texturingMode": 1, "warehouseCapacity": 9, "happiness": 0.1234567890123456,
        "money": 123456789012345, "currentVersion": 1.11,
        "warehouse": [{"building": "r1", "values": [3, 0], "count": 1}],
        "buildingNames": [{"building": "r1", "name": "home"}],
        "lastThirtyDays": {"income": [5, 4], "rt_happiness": [1.25]}})"));
    record["unlockedAreas"][0][39] = 1;

    Start run(record.dump());
    EXPECT_EQ(run.language.getLanguage(), "de");
    EXPECT_EQ(run.catalogue.getBuilding("r1")->displayName, "home");
    EXPECT_TRUE(run.gameStats.unlockedAreas.isUnlocked(1, 40));
    EXPECT_EQ(run.gameStats.trade.food.totalPurchased, record["totalFoodPurchased"]);
    // The log is one text split at commas, and " - " stands for a comma inside a message: "a -
    // b,c" yields "a, b" and then "c".
    EXPECT_EQ(run.gameStats.messageLog.at(0), (LogEntry{"a, b", ""}));

    Json again = run.saveAgain();
    // The store sets these itself, so they may differ. They are removed from both sides, and
    // erase() returning 1 proves that the key was there.
    for (const char* notReadBack :
         {"balance", "lastDailyBonus", "netWorth", "tutorialsCompleted", "resumeCount"}) {
        EXPECT_EQ(record.erase(notReadBack), 1u);
        again.erase(notReadBack);
    }
    // The diff is a list of patch steps, empty when both records agree, so a failure names the
    // keys that differ.
    EXPECT_EQ(Json::diff(record, again), Json::array());
}

TEST(RecordStore, LoadingClampsMendsAndFillsIn) {
    // Each pair holds a stored record and just those keys of the saved one that matter. Short goal
    // texts are padded ("53" to "5300"), long ones cut, and an odd character counts as 0 ("1x1111"
    // to "101"). Old warehouse rows with one upgrade each are merged by building into values [2,5]
    // with count 2, and upgrades are held between 0 and 10.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", R"({"money":2000000, "gold":50, "lastNotificationID":1000, "startVersion":0,
                      "hasInternetSave":false, "timeLastDailyBonus":1700000000, "achievements":"0000"})"},
        {R"({"money":5e15, "gold":2e7, "level":1500, "xp":1e11})",
         R"({"money":1e15, "gold":1e7, "level":1000, "xp":1e10})"},
        {R"({"money":-10, "level":0, "cityName":"", "gpId":12})",
         R"({"money":0, "level":1, "cityName":"new city", "gpId":"12"})"},
        {R"({"achievements":"53", "challenges":"1x1111"})",
         R"({"achievements":"5300", "challenges":"101"})"},
        {R"({"notificationsCollected":"'5','0','7'", "friends":"'a',"})",
         R"({"notificationsCollected":"'5','7'", "friends":"'a'"})"},
        {R"({"warehouseCapacity":5})", R"({"warehouseCapacity":1})"},
        {R"({"warehouseCapacity":5, "warehouse":{}, "lastThirtyDays":[]})",
         R"({"warehouseCapacity":5, "warehouse":[], "lastThirtyDays":{}})"},
        {R"({"warehouse":[{"building":"r1","upgrade":2}, {"building":"r1","upgrade":5}, {"building":"","upgrade":1}, 7]})",
         R"({"warehouse":[{"building":"r1", "values":[2,5], "count":2}]})"},
        {R"({"warehouse":[{"building":"r1", "values":[1e9, -5, 10], "count":3}]})",
         R"({"warehouse":[{"building":"r1", "values":[10, 0, 10], "count":3}]})"},
        {R"({"warehouse":[{"building":"r1","upgrade":11}, {"building":"r1","upgrade":-1}]})",
         R"({"warehouse":[{"building":"r1", "values":[10, 0], "count":2}]})"},
        {R"({"unlockedBuildings":"r1|c1|"})", R"({"unlockedBuildingsCount":2})"},
        {R"({"unlockedBuildings":"r1"})", R"({"unlockedBuildingsCount":1})"},
        {R"({"firstLoad":1, "tutorialStep":15, "myViews":"12"})",
         R"({"tutorialStep":1, "myViews":12})"},
    };
    for (const auto& [stored, expected] : cases) {
        const Json saved = Start(stored).saveAgain();
        const Json wanted = parseJson(expected);
        for (const auto& entry : wanted.items())
            EXPECT_EQ(saved[entry.key()], entry.value()) << entry.key() << " from " << stored;
    }
}

TEST(RecordStore, AValueOfTheWrongTypeOrShapeCountsAsAbsent) {
    // The baseline is a record with nothing but an id, so that every other key is filled in by the
    // store.
    Json absent = Start(R"({"deviceID":"id"})").saveAgain();
    absent.erase("deviceID");
    for (const char* wrong : {"null", "[[1, 1], [1]]", R"({"income": ["x"]})"}) {
        Json record = absent;
        // One wrong value is put under all keys at once; the result must equal the baseline, as if
        // they had never been stored.
        for (Json& value : record)
            value = parseJson(wrong);
        // This id is a string but contains a line break, and ids travel in request headers. The
        // device's own id has to replace it.
        record["deviceID"] = "a\r\nb";

        Start run(record.dump());
        Json saved = run.saveAgain();
        EXPECT_EQ(saved["deviceID"], run.services.files.deviceID());
        saved.erase("deviceID");
        EXPECT_EQ(Json::diff(absent, saved), Json::array()) << wrong;
    }
    // Valid JSON that is not an object cannot be a record; the file is kept under another name
    // instead of being lost.
    EXPECT_TRUE(Start("[1]").services.files.hasDocument("config.unreadable"));
}

TEST(RecordStore, SavingRoundsAndTidies) {
    Start run;
    GameStats& stats = run.gameStats;
    stats.cityName = "a&b";
    stats.residential = -3.4;
    stats.commercial = 2.5;
    stats.setMoney(2e15);
    stats.setGold(2e7);
    stats.tutorialStep = 7;
    stats.totalSpentOnFarming = stats.totalValueCollectFromMilitary = 1.5;
    // A comma separates messages in the saved text, so one inside a message has to go: ", "
    // becomes " - " and a bare comma is dropped, turning "1,000" into "1000".
    stats.messageLog = {{"one, two"}, {"1,000"}};
    // Rewards that are still unpaid.
    stats.achievements["b"] = {.star = 3, .active = true};
    // An unpaid reward is saved as not yet reached: the active third star is written as 2 in
    // "0200" and the active challenge as 0.
    stats.challenges["x"] = {.complete = true, .active = true};
    stats.tutorials[1] = {.complete = true, .active = true};

    const Json saved = run.saveAgain();
    const Json expected =
        parseJson(R"({"cityName":"a b", "residential":0, "balance":-3, "money":1e15,
        "gold":1e7, "tutorialStep":1, "totalSpentOnFarming":2, "totalValueCollectFromMilitary":1.5,
        "cityAdvisorLog":"one - two,1000", "achievements":"0200", "challenges":"000", "tutorials":"10"})");
    for (const auto& entry : expected.items())
        EXPECT_EQ(saved[entry.key()], entry.value()) << entry.key();
    // Saving also mends the live value, not only the one in the file.
    EXPECT_EQ(stats.residential, 0);
}

TEST(RecordStore, KeysThatAreNotGivenLeaveTheGoalsAsTheyAre) {
    Start run;
    GameStats& stats = run.gameStats;
    // A star that waits to be paid, with the text that the screen shows for it.
    stats.achievements["b"] = {.star = 3, .message = "build 5 homes", .active = true};
    // A key that is absent must not reset the goals, or the waiting star and its text would be
    // lost.
    readKeys(stats, parseJson(R"({"cityName": "oakford"})"), run.goals);
    EXPECT_EQ(stats.cityName, "oakford");
    EXPECT_TRUE(stats.achievements["b"].active);
    EXPECT_EQ(stats.achievements["b"].message, "build 5 homes");
    EXPECT_EQ(stats.achievements.size(), 4u);

    // Once the key is given it covers all goals: "1" speaks for the first only, so "b" falls back
    // to star 0 and its pending reward is gone.
    readKeys(stats, parseJson(R"({"achievements": "1"})"), run.goals);
    EXPECT_EQ(stats.achievements["b"].star, 0);
    EXPECT_FALSE(stats.achievements["b"].active);
}

TEST(RecordStore, TakesTheServersCopyOnlyWhenItIsFurtherOn) {
    struct Case {
        const char* local;
        LoopbackServer::Reply copy;
        bool isTaken;
    };
    const char* played = R"({"deviceID":"here", "xp":5000, "timePlayed":9})";
    // Equal xp keeps the local record. In the third case the local one has 5000 xp but neither an
    // id nor a playing time, and even a copy with 1 xp replaces it. With no local record the copy
    // still needs a numeric xp, complete JSON and a successful status.
    const Case cases[] = {
        {played, {R"({"deviceID":"there", "xp":6000})"}, true},
        {played, {R"({"deviceID":"there", "xp":5000})"}, false},
        {R"({"xp":5000})", {R"({"deviceID":"there", "xp":1})"}, true},
        {"", {R"({"deviceID":"there"})"}, false},
        {"", {R"({"deviceID":"there", "xp":"9"})"}, false},
        {"", {R"({"deviceID":"there", "xp":9)"}, false},
        {"", {R"({"deviceID":"there", "xp":9})", 500}, false},
    };
    for (const Case& row : cases) {
        const LoopbackServer server([&](const auto&) { return row.copy; });
        Start run(row.local, server.url());
        // Loading has to wait for the download here, and gotData must turn true in every case, or
        // a refused copy would block the start.
        EXPECT_FALSE(run.gameStats.gotData);
        run.settle();
        EXPECT_TRUE(run.gameStats.gotData);
        EXPECT_EQ(run.gameStats.deviceID == "there", row.isTaken) << row.copy.body;
        // A copy that is taken brings another city, so the own map has to be fetched again.
        EXPECT_EQ(run.gameStats.needsMyMapRefresh, row.isTaken);
    }
}

TEST(RecordStore, ReportsARestoredCity) {
    const LoopbackServer server([](const auto&) {
        return LoopbackServer::Reply{R"({"xp":9, "device":"old phone", "currentVersion":1.1})"};
    });
    Start("", server.url()).settle();

    std::vector<std::string> events;
    for (const auto& request : server.requests())
        if (const auto at = request.body.find("&event="); at != std::string::npos)
            events.push_back(request.body.substr(at + 7));
    EXPECT_THAT(events,
                testing::UnorderedElementsAre(
                    "local config was nil, restoring from internet", "last device was 'old phone'",
                    "current build is 1.11 but data is 1.1", "game was updated from 1.1 to 1.11"));
}

TEST(RecordStore, ASuspendDuringTheDownloadDoesNotHoldUpTheStart) {
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{.hangs = true}; });
    Start run("", server.url());
    // The server's reply hangs, so only the cancellation can end the download. A single poll must
    // then be enough to finish loading with local data.
    run.dataServer.cancelRequest();
    run.services.poll();
    EXPECT_TRUE(run.gameStats.gotData);
}

TEST(RecordStore, TakingOverACityLeavesNothingOfTheOldOne) {
    Start run(R"({"xp":7, "buildingNames":[{"building":"r1", "name":"home"}]})");
    run.savedFiles.save(mapFile, "[]");
    run.gameStats.achievementsActive = 1;
    // The id passed in wins over the one inside the record, so "stale" must not appear in the
    // saved file.
    run.records.takeOver("linked", R"({"deviceID":"stale", "xp":9000})");
    EXPECT_EQ(run.gameStats.achievementsActive, 0);

    // "hut" is the catalogue's own name; the old city's "home" has to be undone, since the new
    // record names no buildings.
    EXPECT_EQ(run.catalogue.getBuilding("r1")->displayName, "hut");
    EXPECT_FALSE(run.services.files.hasDocument(mapFile));
    // Called directly and not through saveAgain(), so the city taken over has to be ready for
    // saving at once.
    EXPECT_TRUE(run.records.saveData());
    EXPECT_EQ(run.savedFiles.load(recordFile)["deviceID"], "linked");
    EXPECT_EQ(run.gameStats.xp, 9000);
}

}  // namespace
}  // namespace varnholt
