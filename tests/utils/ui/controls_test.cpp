/*
 * Sends touches to buttons, lists, sliders, tabs and a drop-down on a screen stage and checks what
 * they report. The fixture's buttons write every phase into a shared log, which takePhases reads
 * and empties, so that a check sees only what happened since the last one. Waits between touches
 * matter, since a button refuses a second release that follows too soon. Several tests place a
 * button at the same spot to find out whether a touch gets through to it.
 */
#include "platform/display/scrollview.h"
#include "support/screenstage.h"
#include "utils/ui/button.h"
#include "utils/ui/rowlist.h"
#include "utils/ui/slider.h"
#include "utils/ui/tabstrip.h"
#include "utils/ui/toggle.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

using enum ui::ButtonPhase;
using Phases = std::vector<ui::ButtonPhase>;

struct Controls : testing::Test, ScreenStage {
    Handle<ui::Button> addButton(Group& parent) {
        return ui::newButton(kit, parent,
                             {.position = spot, .onEvent = [this](const ui::ButtonEvent& event) {
                                  phases.push_back(event.phase);
                              }});
    }
    // Goes by way of the midpoint, so that a control gets two moves before the end and not a
    // single leap.
    void drag(Vec2 from, Vec2 to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, (from + to) * 0.5);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }
    Phases takePhases() { return std::exchange(phases, {}); }

    const Vec2 spot{200, 200};
    Phases phases;
};

TEST_F(Controls, AButtonIsReleasedOnlyInsideAndNotTwiceInARow) {
    const auto button = addButton(root);
    tap(spot);
    tap(spot);
    // No time passes between the two taps, so the second one is pressed but cancelled. The wait
    // below makes the button ready again.
    EXPECT_EQ(takePhases(), (Phases{Press, Release, Press, Cancelled}));

    wait(200ms);
    drag(spot, {500, 200});
    EXPECT_EQ(takePhases(), (Phases{Press, Cancelled}));
    // A touch that begins outside does not become a press by ending on the button.
    drag({500, 200}, spot);
    EXPECT_EQ(takePhases(), Phases{});
    wait(200ms);
    EXPECT_EQ(button->xScale, 1);
}

TEST_F(Controls, AnInactiveButtonSwallowsItsTouches) {
    int fellThrough = 0;
    // Hears the touches that no control has taken. The count must stay 0 even while the button is
    // inactive.
    scope.listen(display.input().touched, [&](const TouchEvent&) { ++fellThrough; });
    const auto button = addButton(root);
    button->setInactive();
    tap(spot);
    EXPECT_EQ(takePhases(), Phases{});
    button->setActive();
    tap(spot);
    EXPECT_EQ(takePhases(), (Phases{Press, Release}));
    EXPECT_EQ(fellThrough, 0);
}

TEST_F(Controls, DraggingAListOverItsControlsOnlyScrolls) {
    const auto list = root.add<ScrollView>(ScrollOptions{.frame = {0, 0, 960, 540}});
    list->setContentSize({960, 2000});
    const auto toggle = ui::newToggle(kit, *list->content(), {.position = {600, 300}});
    addButton(*list->content());
    // The press reaches the button before the movement shows that the list is meant; the list then
    // takes over the touch and the button is told Cancelled.
    drag(spot, spot - Vec2{0, 100});
    EXPECT_EQ(takePhases(), (Phases{Press, Cancelled}));

    // Back to the top, or the toggle would no longer lie at (600, 300).
    list->scrollTo({});
    wait(100ms);
    drag({600, 300}, {600, 200});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_GT(list->offset().y, 0);
}

TEST_F(Controls, ALongLabelShrinksToItsButton) {
    const std::string text = "SERVICEBEAUFTRAGTE KONTAKTIEREN UND WARTEN";
    ui::newButton(kit, root, {.position = spot, .text = text});
    EXPECT_LT(findText(root, text)->linesBox().width, 170);
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsTrack) {
    double heard = -1;
    const auto slider = ui::newSlider(
        root,
        {.position = {480, 100}, .width = 670, .listener = [&](double v, auto) { heard = v; }});
    // The knob travels 638 of the 670 points, with 50 at the middle, 480. A finger 0.004 of that
    // travel to the left gives 50 - 0.4 = 49.6, which the listener hears unrounded while getValue
    // gives 50. The finger ends far below the track, as only its x counts.
    drag({200, 100}, {480 - 638 * 0.004, 400});
    EXPECT_NEAR(heard, 49.6, 1e-9);
    EXPECT_EQ(slider->getValue(), 50);
    drag({200, 100}, {950, 100});
    EXPECT_EQ(heard, 100);
    // A value set by code is held within the range too, but the listener is not told: it last
    // heard 100.
    slider->setValue(-5);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(heard, 100);

    const auto greyed = ui::newSlider(root, {.position = {480, 300}, .enabled = false});
    tap({420, 300});
    EXPECT_EQ(greyed->value(), 50);
}

TEST_F(Controls, TabPagesAreDrawnOnceAndOnlyTheCurrentOneTakesTouches) {
    std::string drawn;
    const auto tab = [&](const char* label) {
        // The label is captured by value, because the parameter is gone by the time the page is
        // drawn.
        return ui::Tab{.label = label, .draw = [&, label](Group& page) {
                           drawn += label;
                           if (*label == 'A')
                               addButton(page);
                       }};
    };
    const auto strip = ui::newTabStrip(
        kit, root, {.box = {0, 0, 600, 40}, .tabs = {tab("A"), tab("B"), tab("C")}});
    EXPECT_EQ(drawn, "A");
    press("B");
    wait(200ms);
    tap(spot);
    // Page A still exists with its button at the spot, but while B is shown it must not take
    // touches.
    EXPECT_EQ(takePhases(), Phases{});
    press("A");
    EXPECT_EQ(drawn, "AB");

    // Marks page B as out of date; it is drawn again at its next showing, hence the second B.
    strip->invalidate(1);
    press("B");
    EXPECT_EQ(drawn, "ABB");
    // A locked strip ignores the press on C and stays on index 1.
    strip->isLocked = true;
    press("C");
    EXPECT_EQ(strip->current(), 1u);
}

TEST_F(Controls, ADropDownReportsAChoiceAndLetsATouchBesideItThrough) {
    std::vector<std::size_t> chosen;
    addButton(root);
    ui::newDropDown(kit, root,
                    {.position = {700, 50},
                     .choices = {{"red"}, {"green"}},
                     .onChoose = [&](std::size_t index) { chosen.push_back(index); }});
    press("red");
    press("green");
    EXPECT_FALSE(findText(root, "red"));

    // Opens the list again. The touch beside it closes the list without a choice and still reaches
    // the button underneath.
    press("green");
    tap(spot);
    wait(100ms);
    EXPECT_FALSE(findText(root, "red"));
    EXPECT_EQ(takePhases(), (Phases{Press, Release}));
    EXPECT_EQ(chosen, std::vector<std::size_t>{1});
}

TEST_F(Controls, ARowListDrawsRowsAsTheyComeIntoView) {
    std::vector<std::size_t> drawn;
    // A frame 100 high shows two rows of 50. The jump to the end draws the last two and none in
    // between, and back at the top rows 0 and 1 are not drawn again.
    const auto list = root.add<ui::RowList>(Box{0, 0, 400, 100}, 50);
    list->setRows(500, [&](Group&, std::size_t index) { drawn.push_back(index); });
    list->scrollTo(list->maxOffset());
    list->scrollTo({});
    EXPECT_EQ(drawn, (std::vector<std::size_t>{0, 1, 498, 499}));
}

}  // namespace
}  // namespace varnholt::test
