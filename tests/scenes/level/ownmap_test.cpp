#include "core/gamestats.h"
#include "core/savedfiles.h"
#include "platform/services/files.h"
#include "scenes/level/levelcontext.h"
#include "support/driver/driver.h"
#include "support/folders.h"
#include "support/loopbackserver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt::test {
namespace {

using Reply = LoopbackServer::Reply;

/// A saved city with a house on (100, 100), and a server whose record of it is further on.
struct OwnMap : testing::Test {
    void saveCity(int level) {
        play({"start flat " + std::to_string(level), "put 100 100 r1"});
        // Level 12 marks the city as having a save on the server, level 3 does not; the tests pick
        // their level for this.
        driver.level().gameStats.hasInternetSave = level >= 10;
        driver.run("suspend");
        record = driver.level().savedFiles.load(recordFile);
        record["xp"] = record["xp"].get<double>() + 1;
        record["timePlayed"] = 5000;
        serverMap = driver.level().savedFiles.load(mapFile);
        // The arrays count from 0, so this is tile (100, 100). The server's map has no house
        // there, which tells it from the local one.
        serverMap[99][99] = serverMap[0][0];
        driver.run("crash");
    }
    void goOnline(const Reply& mapReply) {
        // The record is turned into text here, so a test has to change it before this call.
        server.emplace([mapReply, text = record.dump()](const LoopbackServer::Request& request) {
            if (request.target.find("/getmap.php") != std::string::npos)
                return mapReply;
            return Reply{request.target.find("/get.php") != std::string::npos ? text : ""};
        });
        driver.options.services.server = server->url();
    }
    void play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            driver.run(line);
    }
    std::filesystem::path mapPath() const { return home.path() / "documents" / mapFile; }
    void TearDown() override { EXPECT_THAT(driver.failures(), testing::IsEmpty()); }

    TempFolder home;
    std::optional<LoopbackServer> server;
    Driver driver{headlessOptions(home.path())};
    Json record;
    Json serverMap;
};

TEST_F(OwnMap, TheServersMapComesWithItsNewerRecord) {
    saveCity(12);
    goOnline({serverMap.dump()});
    play({"start", "expect tile.100.100.building == \"\""});
    EXPECT_FALSE(driver.level().gameStats._customerDebug);
}

TEST_F(OwnMap, ASmallCityKeepsItsLocalMapWhenTheServerHasNone) {
    saveCity(3);
    // One reply is an error, the other is valid JSON that is no map. The crash ends the round
    // without a regular exit, so the next start reads the disk again.
    for (const Reply& reply : {Reply{"", 500}, Reply{"[1, 2]"}}) {
        goOnline(reply);
        play({"start", "expect tile.100.100.building == r1"});
        EXPECT_FALSE(driver.level().gameStats._customerDebug);
        driver.run("crash");
    }
}

TEST_F(OwnMap, NothingIsSavedOverACityThatTheServerCannotGive) {
    saveCity(12);
    const auto before = readFile(mapPath());
    goOnline({"<html>"});
    play({"start", "expect tile.100.100.building == r1", "until your city could not be loaded",
          "put 90 90 r1", "restart"});
    EXPECT_EQ(readFile(mapPath()), before);
    // The house on (90, 90) would show up as r1 in an uploaded map.
    for (const auto& request : server->requests())
        EXPECT_THAT(request.body, testing::Not(testing::HasSubstr("r1")));
}

TEST_F(OwnMap, WithoutAnyMapAnIslandStandsInAndIsNotSaved) {
    saveCity(12);
    std::filesystem::remove(mapPath());
    play({"until configuring dynamic landscape", "until saving has been disabled", "restart"});
    EXPECT_FALSE(std::filesystem::exists(mapPath()));
}

TEST_F(OwnMap, TheRecordOfANewerBuildIsProtectedAlsoWhenItComesFromTheServer) {
    saveCity(12);
    record["currentVersion"] = 9.5;
    goOnline({serverMap.dump()});
    play({"until old version detected", "hides GAME UPDATED"});
    EXPECT_TRUE(driver.level().gameStats._customerDebug);
}

TEST_F(OwnMap, AnUpdateOffersItsNews) {
    saveCity(3);
    record["currentVersion"] = 1.05;
    goOnline({serverMap.dump()});
    play({"until GAME UPDATED", "wait 300", "press YES", "await opened has whatsnew.htm"});
}

}  // namespace
}  // namespace varnholt::test
