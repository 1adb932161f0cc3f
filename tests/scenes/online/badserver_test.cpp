/*
 * Runs a town against a server that fails, hangs or sends nonsense, and checks that the player
 * ends up in the own city with nothing lost. A test sets the replies by script name, opens a list,
 * visits another city or switches the account, and then checks the outcome on the screen. Most end
 * in expectToBeHome(), which compares the disk, the record and the map with what the constructor
 * saved.
 */
#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "city/model/savedmap.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/savedfiles.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/online/accountsync.h"
#include "scenes/level/openoverlay.h"
#include "support/driver/driver.h"
#include "support/folders.h"
#include "support/loopbackserver.h"
#include "utils/ui/scenemanager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace varnholt::test {
namespace {

using Reply = LoopbackServer::Reply;

const CityRow stranger{.deviceID = "stranger", .name = "elsewhere", .level = 20};

/// The smallest map there is, with the same record on every tile.
std::string mapOf(const std::string& record) {
    // The parentheses matter: they make ten copies, while braces would make an array of two
    // elements.
    return Json(10, Json(10, record)).dump();
}

// An error status with a valid body, a page in place of JSON, and JSON that breaks off halfway.
const std::vector<Reply> uselessReplies{{.body = "[]", .status = 500},
                                        {.body = "<html>sign in to this network</html>"},
                                        {.body = R"([{"deviceid":"stranger","rating":5,"xp":)"}};

/// A town in play, whose server answers what it is told to and nothing else.
class BadServer : public testing::Test {
protected:
    BadServer() {
        driver.options.services.server = server->url();
        play({"start town 12", "put 30 30 road"});
        // Puts the road on (30, 30) on the disk, where expectToBeHome() later looks for it.
        driver.level().mapSaver.saveMapNow();
        ownID = driver.level().gameStats.deviceID;
    }

    void answer(const std::string& script, const Reply& reply) {
        // The server's handler reads the replies under the same lock while the test goes on.
        const std::scoped_lock lock(mutex);
        replies[script] = reply;
    }

    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            driver.run(line);
    }

    void open(const OverlayRequest& request) {
        openOverlay(driver.level(), request);
        driver.wait(300ms);
    }

    void visit() {
        open(request::CityLeaderboard{});
        driver.level().mapScene.visitCity(stranger);
    }

    /// The own city is on the disk and on the screen, and takes input.
    void expectToBeHome() {
        play({"await record.myMap == true", "start", "expect tile.30.30.isRoad == true",
              "expect saved.30.30.isRoad == true", "icon build", "expect overlay == addbuilding",
              "key escape", "wait 300"});
        EXPECT_EQ(driver.level().savedFiles.load(recordFile).at("deviceID"), ownID);
        EXPECT_EQ(driver.level().gameStats.deviceID, ownID);
        EXPECT_THAT(driver.failures(), testing::IsEmpty());
    }

    void expectFailure(const std::string& text = "this city could not be loaded.") {
        driver.run("until " + text);
        play({"wait 300", "press CLOSE"});
        expectToBeHome();
    }

    // The mutex and the replies stand before the server, whose handler uses them, so they are
    // built earlier and destroyed later.
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::optional<LoopbackServer> server{[this](const LoopbackServer::Request& request) {
        const std::scoped_lock lock(mutex);
        for (const auto& [script, reply] : replies)
            if (request.target.find("/" + script + ".php") != std::string::npos)
                return reply;
        return Reply{.status = 404};
    }};
    TempFolder home;
    Driver driver{headlessOptions(home.path())};
    std::string ownID;
};

TEST_F(BadServer, AFailedListIsNotShownAsAFact) {
    for (const Reply& reply : uselessReplies) {
        for (const char* script :
             {"getleaderboard", "getrating", "getvisitlike", "getsystemnotifications"})
            answer(script, reply);
        open(request::CityLeaderboard{});
        play({"shows nothing found", "hides top 500", "hides calculating", "key escape"});
        open(request::CityInfo{});
        play({"press RATINGS", "wait 400", "shows nothing found", "hides not been rated",
              "press VIEWS", "wait 400", "shows city views", "shows nothing found", "key escape"});
        open(request::SystemNotifications{});
        play({"shows need help?", "key escape"});
    }
    // An empty list with a good status is a real answer, so the heading appears this time, unlike
    // after the failures above.
    answer("getleaderboard", {.body = "[]"});
    open(request::CityLeaderboard{});
    play({"shows nothing found", "shows top 500", "key escape", "wait 300"});
    expectToBeHome();
}

TEST_F(BadServer, AVisitThatFailsEndsAtHome) {
    for (const Reply& reply : uselessReplies) {
        answer("getmap", reply);
        visit();
        expectFailure();
    }
    // From here on nothing listens at the address, so the request fails without any reply.
    server.reset();
    visit();
    expectFailure();
    EXPECT_EQ(driver.level().gameStats.citiesVisited, 0);
}

TEST_F(BadServer, ADownloadThatHangsInAnotherCityEndsAtHome) {
    answer("getmap", {.body = mapOf("")});
    visit();
    // The visit goes ahead even without the list that began it.
    driver.level().scenes.hideOverlay(result::None{});
    play({"start", "expect record.myMap == false", "shows population:"});

    answer("getmap", {.hangs = true});
    visit();
    // Gives the download time to start, so that there is a request to fail.
    driver.wait(400ms);
    driver.platform().services.http.failAll();  // as its time-out would
    // The failure has to lead to the own city, not back to the stranger's, which is on the screen.
    expectFailure();
}

TEST_F(BadServer, AHostileCityIsOnlyLookedAt) {
    // The length of 11 keeps the zero character in the name; without it the text would end there.
    // The numbers are far beyond an int or below zero.
    const Json row{{"deviceid", "stranger"},
                   {"name", std::string("%s{}<b>\n\n\n\0", 11) + std::string(5000, 'w')},
                   {"level", 1e300},
                   {"value", -1e300},
                   {"cityrating", -7}};
    answer("getleaderboard", {.body = Json(1000, row).dump()});
    // Tiles hold numbers out of range, a path in place of a name, and "nan". The first column gets
    // other extremes, and the last holds objects where text is expected.
    Json map = Json::parse(mapOf("1e99,-5,../../config,9,nan,1,99,-1,77,1e308,3,99,5,6"));
    map[0] = Json(10, "1,7,a1,1,1e9,-1e300,3,9,2");
    map[9] = Json(10, Json::object());
    answer("getmap", {.body = map.dump()});

    open(request::CityLeaderboard{});
    play({"press VISIT", "await record.citiesVisited == 1", "start", "wait 2000", "icon home"});
    expectToBeHome();
    EXPECT_THAT(driver.missing(), testing::IsEmpty());
}

TEST_F(BadServer, TheOwnCityComesBackEvenIfItCouldNotBeSaved) {
    // With this flag set the city is not written to the disk, so the new road exists in memory
    // only and has to survive the failed visit there.
    driver.level().gameStats._customerDebug = true;
    driver.run("put 31 31 road");
    visit();
    expectFailure();
    play({"expect tile.31.31.isRoad == true", "expect saved.31.31.isRoad == false"});
}

TEST_F(BadServer, ASwitchChangesNothingUntilAllHasArrived) {
    const Reply record{.body = R"({"xp":9000,"level":15,"currentVersion":1})"};
    // A switch needs both the record and the map. The loop spoils one at a time, and the other
    // city's level 15 must not show up in either case.
    const auto trySwitch = [&](const Reply& recordReply, const Reply& mapReply) {
        answer("get", recordReply);
        answer("getmap", mapReply);
        startAccountSync(driver.level(), {Provider::Google, "stranger"});
    };
    for (const Reply& reply : uselessReplies) {
        trySwitch(reply, {.body = mapOf("")});
        expectFailure();
        trySwitch(record, reply);
        expectFailure();
    }
    // The version is far ahead of this build, so the switch is refused with its own message
    // although both replies are readable.
    trySwitch({.body = R"({"xp":9000,"currentVersion":99})"}, {.body = mapOf("")});
    expectFailure("not the latest version");
    EXPECT_EQ(driver.level().gameStats.level, 12);
}

TEST_F(BadServer, ASwitchTakesTheSettingsOfTheOtherCity) {
    LevelContext& level = driver.level();
    Group& gridLines = *level.cityView.layers.gridDisplayGroup;
    // Grid and clouds start switched on, the opposite of what the other record says, so the checks
    // at the end can only pass if its settings were applied.
    gridLines.alpha = 1;
    ASSERT_TRUE(level.gameStats.hasClouds);
    answer("get", {.body = R"({"xp":9000,"level":15,"weather":0,"gridTool":0})"});
    answer("getmap", {.body = mapOf("")});
    startAccountSync(level, {Provider::Google, "stranger"});
    play({"await record.level == 15", "start"});
    EXPECT_FALSE(level.gameStats.hasClouds);
    EXPECT_EQ(gridLines.alpha, 0);
}

}  // namespace
}  // namespace varnholt::test
