// Rewards, rain and meters in the running game, for what a script cannot see or set up.

#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/meters/profiler.h"
#include "scenes/level/rewards/dailybonus.h"
#include "scenes/level/screenlayers.h"
#include "support/driver/freshgame.h"
#include "support/driver/sight.h"
#include "support/folders.h"
#include "utils/ui/scenemanager.h"
#include "vehicles/ambientlife.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt::test {
namespace {

struct FirstHour : testing::Test {
    // The driver gathers the script lines that failed, and a test that uses only play fails
    // through this check alone.
    void TearDown() override { EXPECT_THAT(driver.failures(), testing::IsEmpty()); }

    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            driver.run(line);
    }
    /// There are no adverts without a connection.
    void startOnline() {
        play({"start flat"});
        level().services.device.isOnline = true;
        play({"wait 5000"});
    }
    LevelContext& level() { return driver.level(); }
    GameStats& stats() { return level().gameStats; }

    // Declared before the driver, which takes its path: the folder is built first and destroyed
    // last.
    TempFolder home;
    Driver driver{headlessOptions(home.path())};
};

/// The text that lies nearest to a point of the screen.
std::string textNear(Node& root, Vec2 point) {
    std::string nearest;
    double distance = 1e9;
    // Walks the whole tree, hidden nodes too, and measures to the origin of each text, not to its
    // middle. Of two texts equally near, the first one met stays; with no text at all the result
    // is empty.
    const std::function<void(Node&)> search = [&](Node& node) {
        if (const Group* group = node.asGroup())
            for (const Handle<Node>& child : group->children())
                search(*child);
        const auto* text = dynamic_cast<const Text*>(&node);
        if (const double away = (node.localToContent({}) - point).length();
            text && away < distance) {
            distance = away;
            nearest = text->text();
        }
    };
    search(root);
    return nearest;
}

TEST_F(FirstHour, TheWheelPaysWhatIsUnderItsTickerOnce) {
    play({"start flat"});
    for (const int day : {6, 12, 14}) {
        stats().daysPlayed = day;
        driver.waitUntil([this] { return level().isPlayerFree(); }, "play");
        showDailyBonus(level());
        const std::int64_t gold = stats().getGold();
        // The drag is the flick that turns the wheel. Neither the tap three seconds later nor the
        // one after closing may pay again or count another day.
        play({"wait 300", "hides CLOSE", "drag 200 200 330 250", "wait 3000", "tap 200 200",
              "wait 2600", "shows CLOSE"});
        const std::string shown = textNear(driver.display().stage(), {265, 186});

        play({"press CLOSE", "wait 100", "tap 725 420", "wait 200"});
        EXPECT_EQ(std::to_string(stats().getGold() - gold) + " gold", shown);
        EXPECT_EQ(stats().daysPlayed, day + 1);
    }
}

TEST_F(FirstHour, ALeftOverAdvertPurposeDoesNotSpoilTheFreeGold) {
    startOnline();
    // Both are set as if left by an advert that was watched for something else; free gold has to
    // ignore them and still credit 1.
    stats().doNotAwardGoldForTheAd = true;
    stats().unlockBuilding = "r13";
    play({"pick freegold", "until you have been credited 1 gold", "expect record.rewardGold == 1",
          "expect overlay == \"\""});
}

TEST_F(FirstHour, AnAdvertForABuildingLeadsBackToItAndPaysNoGold) {
    startOnline();
    // Stands in for the pop-up: the signal says that addbuilding ended with a request for an
    // advert for r13. The two seconds afterwards give gold that is paid late a chance to show.
    level().scenes.overlayEnded.emit("addbuilding", result::ShowVideoAd{"r13"});
    play({"await overlay == addbuilding", "wait 2000", "expect record.rewardGold == 0"});
}

TEST_F(FirstHour, ItRainsAgainAfterARainButNotAgainstTheSetting) {
    play({"start flat"});
    stats().canOnFrame = false;
    // Looks ahead 100 * 121 s, a little over three hours, and returns at the first rain it sees.
    // It looks only after each step, so a rain that fits between two looks is missed.
    const auto rainsWithinHours = [this] {
        for (int check = 0; check < 100; ++check) {
            level().services.scheduler.advance(121s);
            if (stats().raining)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(rainsWithinHours());
    stats().weather = false;
    // It is still raining from the first call; without this wait that same rain would be taken for
    // a new one.
    play({"wait 65000"});
    EXPECT_FALSE(rainsWithinHours());
    stats().weather = true;
    EXPECT_TRUE(rainsWithinHours());
}

TEST_F(FirstHour, AMiniMapTapFindsItsTileInAnyWindow) {
    play({"start flat", "resize 1600 600", "icon grid-view", "wait 1000"});
    // Tile (140, 90) lies 50 pixels to the right of the mini-map's middle and 15 below it.
    const Box visible = driver.display().viewport().visible();
    // The mini-map is drawn at 0.8 of its size, so the offset shrinks to (40, 12.4). It is counted
    // from the corner of the visible area, which need not lie at 0 in a window of another shape.
    driver.tap(Vec2{visible.x + 170, visible.y + 90} + Vec2{50, 15.5} * 0.8);
    EXPECT_EQ(level().cityView.screenXYToGrid(visible.centre()), (GridPoint{140, 90}));
}

TEST_F(FirstHour, TheMeterSurvivesAFrameOfNoTime) {
    play({"option debug", "start flat", "until FPS: 30"});
    // A frame of 0 ms cannot be divided into a rate; it has to count as 1 ms, hence 1000. After 62
    // of them the earlier 30 must be gone from the figure.
    for (int frame = 0; frame < 62; ++frame)
        level().services.scheduler.advance(0ms);
    play({"shows FPS: 1000"});
}

TEST_F(FirstHour, TheProfilerOpensItsGraphOnAKey) {
    EXPECT_EQ(Profiler::scaleFor(12.7), 15);
    // 13 would fit under 15 as well, but the scale keeps some room above the value.
    EXPECT_EQ(Profiler::scaleFor(13), 20);
    play({"option debug", "option profile", "start flat", "shows Draw calls", "hides FPS:"});
    const auto textCount = [this] { return driver.execute("see")["texts"].size(); };
    const std::size_t closed = textCount();
    play({"key p", "wait 300"});
    EXPECT_EQ(textCount(), closed + 1);
}

TEST_F(FirstHour, TheProfilerCountsWhatTheGameDrawsAndNotItself) {
    // A remainder of 3 is kept, one of 1.9 is dropped, and 12 less 30 gives 0, not -18.
    EXPECT_EQ(Profiler::withoutOwnCost(22, 19), 3);
    EXPECT_EQ(Profiler::withoutOwnCost(20.9, 19), 0);
    EXPECT_EQ(Profiler::withoutOwnCost(12, 30), 0);

    play({"option debug", "option profile", "start flat", "wait 3000"});
    const auto shown = [this](double rowY) {
        // The figures are found by their place, the row at 40 for triangles and the one at 72 for
        // draw calls. std::stoi throws if the nearest text does not begin with a number.
        return std::stoi(textNear(driver.display().stage(), {90, 270 + rowY}));
    };
    // Each frame is drawn twice, the game alone first; the profiler samples the second. Both are
    // drawn whole: drawn as they change, they would count little more than the meter's own area.
    Group& meter = *level().layers.meterDisplayGroup;
    std::vector<RenderStats> game;
    int last = shown(40);
    while (game.size() < 100) {
        driver.step();
        // exchange stores the new reading and hands back the old one, so this holds in the frame
        // where the figure changes. More than 30 frames must be there by then, since the sum below
        // goes back 30 from the end.
        if (const int before = std::exchange(last, shown(40)); last != before && game.size() > 30) {
            int triangles = 0;
            int drawCalls = 0;
            for (auto frame = game.end() - 30; frame != game.end(); ++frame) {
                triangles += frame->triangles;
                drawCalls += frame->drawCalls;
            }
            // Whole ones a frame, as the meter shows them.
            const int trianglesAFrame = triangles / 30;
            const int callsAFrame = drawCalls / 30;
            EXPECT_NEAR(last, trianglesAFrame, 2);
            // The meter may share the game's last batch, and then costs no call of its own.
            EXPECT_NEAR(shown(72), callsAFrame, 1);
            EXPECT_GT(callsAFrame, 2);
            return;
        }
        // The game is drawn and counted without the meter, then everything is drawn once more with
        // it, so the next step finds the meter back on the screen.
        meter.isVisible = false;
        driver.display().redrawAll();
        driver.display().render();
        game.push_back(driver.display().renderStats());
        meter.isVisible = true;
        driver.display().redrawAll();
        driver.display().render();
    }
    ADD_FAILURE() << "the profiler showed no new figures";
}

TEST(LevelUp, ARowOfNewBuildingsIsCutOnlyByTheWindowsEdges) {
    struct Shapes {
        std::pair<int, int> opened, shown;
    };
    // Level 2 unlocks more buildings than the row shows without scrolling. The last two change
    // the window while the pop-up is open.
    for (const auto& [opened, shown] :
         {Shapes{{960, 540}, {960, 540}}, Shapes{{1024, 768}, {1024, 768}},
          Shapes{{2400, 1080}, {2400, 1080}}, Shapes{{960, 540}, {2400, 1080}},
          Shapes{{2400, 1080}, {960, 540}}}) {
        const std::string shape =
            fmt::format("{}x{} then {}x{}", opened.first, opened.second, shown.first, shown.second);
        TempFolder home;
        Driver driver{headlessOptions(home.path())};
        for (const std::string& line : std::vector<std::string>{
                 "start town 1", fmt::format("resize {} {}", opened.first, opened.second),
                 "set xp 900", "until CONGRATULATIONS", "wait 3000",
                 fmt::format("resize {} {}", shown.first, shown.second), "wait 100"})
            driver.run(line);

        const Box window = driver.display().viewport().visible();
        const auto cutOnlyAt = [&](const Sighting& seen, bool left, bool right) {
            // A sighting passes when it is shown in its full width, to within half a pixel, or
            // when the cut lies on a window edge that is allowed.
            return seen.shown.width > seen.box.width - 0.5 ||
                   (left && std::abs(seen.shown.x - window.x) < 0.5) ||
                   (right && std::abs(seen.shown.right() - window.right()) < 0.5);
        };
        for (const Sighting& seen : Sight(driver.display(), {.stopsAtLocks = true}).texts)
            EXPECT_TRUE(cutOnlyAt(seen, true, true)) << seen.name << " at " << shape;

        // Scrolled to its end, the last card is whole.
        driver.run("drag 900 346 100 346");
        driver.run("wait 1000");
        const Sight scrolled(driver.display(), {.stopsAtLocks = true});
        // Only the left edge may cut now; a card cut at the right would mean that the row stops
        // scrolling too early.
        for (const auto* seen : {&scrolled.texts, &scrolled.images})
            for (const Sighting& each : *seen)
                EXPECT_TRUE(cutOnlyAt(each, true, false)) << each.name << " scrolled at " << shape;
        // There is no fixture here whose TearDown would check this.
        EXPECT_THAT(driver.failures(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace varnholt::test
