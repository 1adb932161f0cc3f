/*
 * Saves a city into a temporary folder, starts the game again from that folder and checks what
 * comes back. A save runs over scheduler frames through `saveMap` or at once through `saveMapNow`.
 * The tests step the frames by hand, so they can edit, clear or break off the city at a chosen
 * moment. The map and the record are two files that have to change together, and the later tests
 * interrupt or block a save and then ask which state a restart finds.
 */
#include "city/model/editing.h"
#include "city/model/goals.h"
#include "city/model/savedmap.h"
#include "core/savedfiles.h"
#include "support/densecity.h"
#include "support/loopbackserver.h"
#include "support/storedcity.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace varnholt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The folder outlasts the city, as members are destroyed in reverse order. A restart replaces
// `game` but keeps `home` and `said`, so console lines gather across restarts until a test clears
// them.
struct Saving : testing::Test {
    Saving() {
        restart();
        unlockAllLand(game->stats);
        game->city.finishMap();
    }

    void restart(const std::string& server = "") {
        game.reset();
        game.emplace(home.path(), server);
        game->console = Console([this](std::string_view line) { said.emplace_back(line); });
        game->loadMap();
    }
    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            game->services.scheduler.advance();
    }
    void put(int x, int y, const char* id) {
        addBuilding(game->city, x, y, game->city.ids.intern(id));
    }
    bool isSaved() const { return game->services.files.hasDocument(mapFile); }

    TempFolder home;
    std::optional<StoredCity> game;
    std::vector<std::string> said;
};

TEST_F(Saving, TheDenseCitySurvivesTileForTile) {
    buildDenseCity(game->city);
    game->city.reCalculateStatsNow();
    EXPECT_GE(std::ranges::count_if(game->city.buildings, &Building::hasBuilding), 8000);
    EXPECT_GE(std::ranges::count_if(game->city.buildings, &Building::hasWay), 6000);
    const Grid<Building> before = game->city.buildings;
    game->saver.saveMapNow();

    game->city.clearWorld();
    ASSERT_TRUE(game->loadMap());
    game->city.reCalculateStatsNow();
    for (const auto [x, y] : wholeGrid) {
        // A copy, because three flags are overwritten in it below. The warning is compared first,
        // while the flags are still as loaded.
        Building loaded = game->city.buildings(x, y);
        const Building& saved = before(x, y);
        ASSERT_EQ(loaded.warning(), saved.warning());
        // Where a building does not need them, these flags are left as its placing set them.
        loaded.has = saved.has;
        loaded.hasRoad = saved.hasRoad;
        loaded.isOnShore = saved.isOnShore;
        ASSERT_TRUE(loaded == saved) << x << ", " << y << ": " << encodeTile(saved);
    }
}

TEST_F(Saving, TakesFortyOneFramesAndDropsASecondSaveWithoutUpload) {
    Scope scope(game->services.scheduler);
    std::vector<bool> icon;
    scope.listen(game->saver.show_saveIcon, [&](bool isOn) { icon.push_back(isOn); });
    game->saver.saveMap();
    runFrames(20);
    // If this call started the save afresh, the last frame would be its 21st and nothing would be
    // on the disk yet. Counted from the first call it is 20 + 20 + 1 = 41.
    game->saver.saveMap();
    runFrames(20);
    EXPECT_TRUE(game->stats.saving && !isSaved());
    runFrames(1);
    EXPECT_TRUE(!game->stats.saving && isSaved());
    EXPECT_TRUE(game->services.files.hasDocument(recordFile));
    EXPECT_THAT(icon, ElementsAre(true, false));
    EXPECT_THAT(said, testing::Contains("no save as already saving"));
}

TEST_F(Saving, TheLatestEditIsWhatStaysOnTheDisk) {
    game->saver.saveMap();
    runFrames(20);
    put(1, 1, "r1");
    game->saver.saveMap(true);
    runFrames(20);
    put(2, 2, "r2");
    game->saver.saveMapNow();
    EXPECT_TRUE(isSaved());
    // More than the 41 frames of a sliced save, so an older state still waiting would be written
    // by now and the restart would lose r2.
    runFrames(60);
    EXPECT_FALSE(game->stats.saving);

    restart();
    EXPECT_EQ(game->city.buildings(1, 1).building, "r1");
    EXPECT_EQ(game->city.buildings(2, 2).building, "r2");
}

TEST_F(Saving, NothingButTheWholeOwnMapIsEverWritten) {
    int calls = 0;
    // Tries both ways of saving and waits longer than the 41 frames a sliced save takes, so one
    // let through by mistake would show. Returns the callbacks counted in this try and sets the
    // count back to 0.
    const auto trySaving = [&] {
        game->saver.saveMapNow(true, [&] { ++calls; });
        game->saver.saveMap(true);
        runFrames(45);
        EXPECT_FALSE(isSaved() || game->stats.saving);
        return std::exchange(calls, 0);
    };
    const auto saysTwice = [this](const char* line) {
        return std::ranges::count(std::exchange(said, {}), line) == 2;
    };
    said.clear();
    game->stats.firstLoad = true;
    EXPECT_EQ(trySaving(), 1);
    EXPECT_TRUE(saysTwice("no save as in intro"));
    game->stats.firstLoad = false;

    game->saver.saveMap();
    runFrames(10);
    game->city.clearWorld();
    EXPECT_EQ(trySaving(), 1) << "between two maps";

    game->stats.myMap = false;
    game->city.finishMap();
    said.clear();
    EXPECT_EQ(trySaving(), 0) << "on a visit";
    EXPECT_TRUE(saysTwice("no save as not our map"));
    // The flag says own map again, but the tiles were finished during the visit. The flag alone
    // must not let them be written.
    game->stats.myMap = true;
    EXPECT_EQ(trySaving(), 1) << "on the way home";

    game->city.finishMap();
    game->saver.saveMap();
    runFrames(10);
    // The cleared map is replaced by a finished one at once, so a check for a finished map would
    // pass. The running save has to notice the change in between.
    game->city.clearWorld();
    game->city.finishMap();
    runFrames(45);
    EXPECT_FALSE(isSaved()) << "half of one map and half of another";
}

TEST_F(Saving, AFileThatHoldsNoMapIsSetAsideAndChangesNothing) {
    put(1, 1, "r1");
    ASSERT_TRUE(game->files.save(mapFile, R"([["50"], ["50", "50"]])"));
    EXPECT_FALSE(game->loadMap());
    EXPECT_EQ(game->city.buildings(1, 1).building, "r1");
    EXPECT_FALSE(isSaved());
    EXPECT_TRUE(game->services.files.hasDocument("data.unreadable"));
}

/// Two saves of a city: in the first a house stands at 1, 1 and the purse holds 1,000; in the
/// second the house is in the warehouse and a shop at 2, 2 has been bought for 400. The first is
/// on the disk and the second about to be made.
struct TwoSaves : Saving {
    TwoSaves() {
        put(1, 1, "r1");
        game->stats.setMoney(1000);
        game->saver.saveMapNow();
        firstSave = {document(mapFile), document(recordFile)};
        makeSecondSave();
    }

    std::string document(std::string_view name) const {
        return game->services.files.readDocument(name).value_or("");
    }
    std::filesystem::path path(std::string_view name) const {
        return game->services.files.documentsFolder() / name;
    }

    // Both changes touch both files: the house leaves the map for the record's warehouse, and the
    // shop enters the map while its price leaves the record's purse. Files of two different saves
    // would lose or double the house, or give the shop away.
    void makeSecondSave() {
        removeBuilding(game->city, 1, 1);
        game->stats.warehouse.push_back({"r1", {0}, 1});
        put(2, 2, "r2");
        game->stats.addMoney(-400);
    }
    void backToFirstSave() {
        ASSERT_TRUE(game->services.files.writeDocument(mapFile, firstSave[0]) &&
                    game->services.files.writeDocument(recordFile, firstSave[1]));
        restart();
        makeSecondSave();
    }

    /// Which of the two saves the game starts again from. The house must be in the warehouse or
    /// on its tile, and the shop paid for or not there.
    int savedOnRestart() {
        restart();
        const bool isStored = game->stats.warehouse.size() == 1;
        const bool isBought = game->city.buildings(2, 2).building == "r2";
        EXPECT_NE(isStored, game->city.buildings(1, 1).building == "r1") << "the house";
        EXPECT_EQ(game->stats.getMoney(), isBought ? 600 : 1000) << "the shop";
        EXPECT_EQ(isStored, isBought) << "the map and the record are of different saves";
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path("")))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename());
        EXPECT_THAT(names, UnorderedElementsAre(mapFile, recordFile)) << "drafts or a journal";
        return isBought ? 2 : 1;
    }

    std::array<std::string, 2> firstSave;
};

// Thrown out of the step hook to end a save where a kill would. It is no `std::exception`, so a
// handler for those lets it through to the test.
struct Kill {};

TEST_F(TwoSaves, AKillAtAnyStepOfASaveLeavesTheMapAndTheRecordOfOneSave) {
    struct Row {
        const char* moment;
        SaveStep step;
        std::string_view file;
        bool isDraftCut;
        int saved;
    };
    // The journal decides. Until it is in its place a restart gives save 1; from then on it gives
    // save 2, even if neither file or just the map has been replaced.
    const Row rows[] = {
        {"during the map's draft", SaveStep::Drafted, mapFile, true, 1},
        {"between the drafts", SaveStep::Drafted, mapFile, false, 1},
        {"during the record's draft", SaveStep::Drafted, recordFile, true, 1},
        {"after the drafts", SaveStep::Drafted, recordFile, false, 1},
        {"during the journal", SaveStep::Drafted, journalFile, true, 1},
        {"before the replacements", SaveStep::Replaced, journalFile, false, 2},
        {"between the two replacements", SaveStep::Replaced, mapFile, false, 2},
        {"after the replacements", SaveStep::Replaced, recordFile, false, 2},
        {"at the end", SaveStep::Done, "", false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moment);
        // Set again for each row, since the hook goes with the city at a restart. It therefore
        // cannot strike while the restarted city recovers.
        game->files.onStep = [&](SaveStep step, std::string_view file) {
            if (step != row.step || file != row.file)
                return;
            // As a kill in the middle of writing it would leave the draft.
            if (const auto draft = path(std::string(file) + "tmp"); row.isDraftCut)
                std::filesystem::resize_file(draft, std::filesystem::file_size(draft) / 2);
            throw Kill{};
        };
        EXPECT_THROW(game->saver.saveMapNow(), Kill);
        EXPECT_EQ(savedOnRestart(), row.saved);
        backToFirstSave();
    }
}

TEST_F(TwoSaves, ASaveThatCannotWriteOneFileWritesNeitherAndIsMadeOnceItCan) {
    for (const char* file : {mapFile, recordFile}) {
        SCOPED_TRACE(file);
        // As a folder of that name holds the draft's place, so that it cannot be written.
        const auto draft = path(std::string(file) + "tmp");
        // The inner folder matters: a plain remove deletes an empty folder but fails on one with
        // content.
        std::filesystem::create_directories(draft / "in the way");
        game->saver.saveMapNow();
        runFrames(200);
        // This holds even when just the map is blocked, as a record written alone would pair the
        // new purse with the old map.
        EXPECT_FALSE(game->records.saveData()) << "the record alone";
        // What an upload sends is the city as it stands.
        EXPECT_EQ(parseJson(game->stats.savedRecord).value("money", 0), 600);
        EXPECT_EQ(savedOnRestart(), 1);

        // A warehouse slot bought while the save waits is saved with it, within seconds.
        makeSecondSave();
        game->saver.saveMapNow();
        game->stats.warehouseCapacity = 2;
        EXPECT_FALSE(game->records.saveData());
        std::filesystem::remove_all(draft);
        // Nothing asks for a save again here; the waiting one is retried while the frames run.
        runFrames(150);
        EXPECT_FALSE(game->stats.saving);
        EXPECT_EQ(savedOnRestart(), 2);
        EXPECT_EQ(game->stats.warehouseCapacity, 2);
        backToFirstSave();
    }
}

TEST_F(Saving, ARewardThatWasNotPaidIsGrantedAgainAfterARestart) {
    put(1, 1, "g27");
    game->stats.totalBuildingsResidential = 1e6;
    for (int run = 0; run < 2; ++run) {
        recalculateAchievements(game->city);
        recalculateChallenges(game->city);
        const AchievementRecord& houses = game->stats.achievements["house builder"];
        EXPECT_TRUE(houses.active && houses.star == 1);
        EXPECT_TRUE(game->stats.challenges["politician"].active);
        // Saved while the reward is granted but unpaid. The second run must find it active again
        // and still at star 1, neither lost nor moved on.
        game->saver.saveMapNow();
        restart();
    }
}

TEST_F(Saving, AnUploadEndsWithTheServersAnswer) {
    put(1, 1, "r1");
    game->saver.saveMapNow();
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{}; });
    restart(server.url());
    game->stats.level = 10;
    game->stats.residential = 7;

    bool isDone = false;
    game->saver.saveMapNow(true, [&] { isDone = true; });
    EXPECT_FALSE(isDone);
    // The network needs real time, hence the sleep. The bound lets the test fail after 10,000
    // turns instead of hanging when no answer comes.
    for (int frame = 0; frame < 10'000 && !isDone; ++frame) {
        std::this_thread::sleep_for(1ms);
        game->services.poll();
        runFrames(1);
    }
    EXPECT_TRUE(isDone);
    EXPECT_EQ(game->stats.hasInternetSave, true);
    EXPECT_THAT(server.requests(),
                testing::Contains(testing::Field(&LoopbackServer::Request::body,
                                                 HasSubstr(R"(map=[["50,,r1","50",)"))));
    // `server` is local while `game` belongs to the fixture, so without this the city would
    // outlive the server it talks to.
    game.reset();
}

}  // namespace
}  // namespace varnholt::test
