/*
 * Shows a small overlay through the scene manager and follows its life in a shared log. The
 * overlay writes its own enter and exit there, and the fixture adds the manager's began and ended
 * events, so one string proves the order of all of them. Touches sent too early, a second overlay,
 * a new one opened from an answer and a delayed removal must not upset that order. Opening and
 * closing take time, which the waits provide.
 */
#include "support/screenstage.h"
#include "utils/ui/dialog.h"
#include "utils/ui/overlay.h"
#include "utils/ui/overlayframe.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

class Probe : public Overlay {
public:
    Probe(GameContext& game, std::string& log) : Overlay(game, "probe"), log(log) {
        ui::newOverlayFrame(kit, *view, {.onClose = [this] { close(); }});
        ui::newButton(kit, *view, {.position = {200, 200}, .text = "BUY", .onRelease = [this] {
                                       close(result::Building{"r1"});
                                       // Plain log would name the constructor's parameter, which
                                       // the lambda does not capture. The write comes after close,
                                       // so the overlay must outlive its own closing until the
                                       // handler returns.
                                       this->log += "closed ";
                                   }});
        // Belongs to the overlay's scope: if the timer outlived the overlay, "late" would turn up
        // in the log.
        scope.after(2s, [this] { this->log += "late "; });
    }

    using Overlay::closeDuringDrag;
    void tell() { ui::msgbox(kit, scope, {}); }

private:
    void onEnter() override { log += "enter "; }
    void onExit() override { log += "exit "; }

    std::string& log;
};

struct Overlays : testing::Test, ScreenStage {
    Overlays() {
        scope.listen(scenes.overlayBegan, [this](const std::string&) { log += "began "; });
        scope.listen(scenes.overlayEnded, [this](const auto&, const OverlayResult& result) {
            const auto* building = std::get_if<result::Building>(&result);
            // Any result other than a building leaves nothing after the colon.
            log += "ended:" + (building ? building->building : "") + " ";
        });
    }
    Probe* show() { return scenes.showOverlay<Probe>(game, log); }

    SceneManager& scenes = game.scenes;
    std::string log;
};

TEST_F(Overlays, OneAtATimeRunsItsCourseAndLeavesNothingBehind) {
    const std::size_t nodesBefore = display.nodeCount();
    int mapTouches = 0;
    scope.listen(display.input().touched, [&](const TouchEvent&) { ++mapTouches; });
    ASSERT_TRUE(show());
    // While one overlay is up, a second is refused with a null pointer.
    EXPECT_FALSE(show());
    EXPECT_EQ(scenes.activeScene(), "probe");
    EXPECT_FALSE(scenes.canOverlay);

    wait(50ms);
    // After 50ms the overlay is still opening: the tap on the button has no effect, but it does
    // not reach the map either.
    tap({200, 200});
    wait(150ms);
    EXPECT_EQ(log, "began enter ");
    press("BUY");
    wait(3s);
    // With no overlay left this does nothing, so the log gets no second exit.
    scenes.hideOverlay();
    EXPECT_EQ(log, "began enter exit ended:r1 closed ");
    EXPECT_TRUE(scenes.canOverlay);
    EXPECT_EQ(mapTouches, 0);
    EXPECT_EQ(display.nodeCount(), nodesBefore);
}

TEST_F(Overlays, TheSceneMayOpenTheNextOneFromAnAnswer) {
    show()->tell();
    // Opens the next overlay while the first one is still reporting its end.
    const Task next = scope.listen(scenes.overlayEnded, [&](const auto&, const auto&) { show(); });
    scenes.hideOverlay(result::GetGold{});
    // Without this, the end of the second overlay would open a third.
    next.cancel();
    EXPECT_FALSE(kit.hasDialog());
    EXPECT_FALSE(scenes.canOverlay);
    wait(200ms);
    tap({925, 25});
    // The first was hidden before it had finished opening, so it exits without an enter.
    EXPECT_EQ(log, "began exit ended: began enter exit ended: ");
}

TEST_F(Overlays, ADelayedHideAnswersAtOnceAndIsRemovedASecondLater) {
    show()->closeDuringDrag(result::Building{"r2"});
    // The answer is there at once, but for about a second canOverlay stays false while the old
    // overlay waits for its removal.
    EXPECT_EQ(log, "began exit ended:r2 ");
    wait(900ms);
    EXPECT_FALSE(scenes.isOverlay() || scenes.canOverlay || findText(root, "BUY"));
    wait(200ms);
    EXPECT_TRUE(scenes.canOverlay);

    show()->closeDuringDrag({});
    ASSERT_TRUE(show());
    // Longer than the delay of the overlay before: its removal must not take the new one with it.
    wait(1500ms);
    EXPECT_TRUE(findText(root, "BUY"));
    EXPECT_FALSE(scenes.canOverlay);
}

TEST_F(Overlays, TheCloseCrossStaysInAWindowThatIsNarrowed) {
    display.resize(1920, 540);
    show();
    wait(200ms);
    display.resize(960, 540);
    // The cross has moved along with the right edge of the narrower window, from which it is
    // measured.
    tap({960 - 35 / 2.0, 270 - 245 / 2.0});
    EXPECT_FALSE(scenes.isOverlay());
}

}  // namespace
}  // namespace varnholt::test
