/*
 * Plays the match-three screen as an overlay on boards written as text: a test opens a board,
 * swipes a piece by three touches, lets game time pass and looks for the texts then shown. Counts
 * of nodes and timers taken before opening tell whether closing leaves anything behind. The bomb's
 * glow and the time format are tested without the overlay.
 */
#include "boards.h"
#include "minigame/match3/jellyview.h"
#include "minigame/match3/matchthreescreen.h"
#include "support/screenstage.h"

#include <gtest/gtest.h>

namespace varnholt::match3 {
namespace {

using test::findText;

struct Match3Screen : testing::Test, test::ScreenStage {
    void open(const std::string& pieces) {
        game.scenes.showOverlay<MatchThreeScreen>(game, boardWith(pieces));
        wait(500ms);
    }
    void swipe(Cell cell, Vec2 way) {
        const Vec2 start = kit.screen().centre() + cellPosition(cell);
        touch(TouchPhase::Began, start);
        touch(TouchPhase::Moved, start + way);
        touch(TouchPhase::Ended, start + way);
    }
    void waitForPanel() {
        // Gives up after 600 seconds without failing, so a panel that never came shows only in the
        // checks that follow.
        for (int second = 0; second < 600 && !findText(root, "GAME OVER"); ++second)
            wait(1s);
        wait(3s);
    }
};

TEST_F(Match3Screen, ABombThatTheHintHasLitGlowsWithItsBeat) {
    const Handle<Group> layer = root.addGroup();
    const auto intensityAfter = [&](bool isLit) {
        const auto bomb = layer->add<JellyView>(
            kit, *layer, Jelly{.colour = 1, .type = Kind::Bomb, .bombTimer = 5}, Cell{5, 5});
        if (isLit)
            bomb->flash();
        bomb->updateCountDown(4);
        // The hint's own blink is over after 700 ms; the beat takes 1500 ms.
        wait(1300ms);
        const auto picture = bomb->child(0).as<Group>()->child(0).as<Image>();
        // A picture without an effect counts as 0, which is what the unlit bomb must give.
        const double intensity = picture->effect ? picture->effect.parameters[0] : 0;
        bomb->remove();
        return intensity;
    };
    EXPECT_GT(intensityAfter(true), 1.03);
    EXPECT_EQ(intensityAfter(false), 0);
}

TEST(Match3Time, ShowsMinutesFromSixtySeconds) {
    EXPECT_EQ(formatTime(5), "5");
    EXPECT_EQ(formatTime(59), "59");
    EXPECT_EQ(formatTime(65), "1:05");
}

TEST_F(Match3Screen, ASwipeNeedsMoreThanTwentyUnitsAndPrefersSideways) {
    open("4,4=r 4,5=r 5,3=r");
    EXPECT_TRUE(findText(root, "1:00"));
    swipe({5, 3}, {-20, 0});
    wait(500ms);
    EXPECT_TRUE(findText(root, "0"));
    // Sideways 21 is just over the limit, so it wins although the 60 along the other axis is
    // longer: the piece goes from 5,3 to 4,3 and completes a line with 4,4 and 4,5.
    swipe({5, 3}, {-21, 60});
    wait(150ms);
    EXPECT_TRUE(findText(root, "30"));
}

TEST_F(Match3Screen, KeepsTheBestScoreAndLeavesNothingBehind) {
    const std::size_t nodesBefore = display.nodeCount();
    const std::size_t timersBefore = display.scheduler().timerCount();
    std::vector<OverlayResult> results;
    scope.listen(game.scenes.overlayEnded, [&](const std::string&, const OverlayResult& result) {
        results.push_back(result);
    });
    open("4,4=D 5,4=r- 8,8=r 3,7=gw 9,5=b12");
    swipe({4, 4}, {30, 0});
    waitForPanel();
    const double best = game.gameStats.score;
    EXPECT_GT(best, 300);

    press("PLAY");
    press("CLOSE");
    wait(300ms);
    // The overlay is still open with a full minute, so the CLOSE just pressed did not end it.
    EXPECT_TRUE(findText(root, "1:00"));
    EXPECT_FALSE(findText(root, "GAME OVER"));
    waitForPanel();
    // No swipe was made in the second round, and its score must not replace the first.
    EXPECT_EQ(game.gameStats.score, best);

    press("CLOSE");
    wait(300ms);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<result::EndMiniGame>(results[0]));
    EXPECT_EQ(display.nodeCount(), nodesBefore);
    EXPECT_EQ(display.scheduler().timerCount(), timersBefore);
    EXPECT_TRUE(game.services.files.missing().empty());
}

TEST_F(Match3Screen, ClosingInTheMiddleOfAnEffectEndsIt) {
    const std::size_t timersBefore = display.scheduler().timerCount();
    open("4,4=D 5,4=D 8,8=r3");
    swipe({4, 4}, {30, 0});
    wait(600ms);
    game.scenes.hideOverlay();
    wait(100ms);
    // Timers are compared with the count from before opening, while animations must be down to
    // none.
    EXPECT_EQ(display.scheduler().timerCount(), timersBefore);
    EXPECT_EQ(display.scheduler().animationCount(), 0U);
}

}  // namespace
}  // namespace varnholt::match3
