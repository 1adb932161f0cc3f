/*
 * Plays touches, wheel turns and keys into a staged scene and checks who hears them and in what
 * order. The handlers write words into one shared log, so a test compares a single string to see
 * both the listeners and their order. A listener for the whole screen writes there too, which
 * shows when no object has handled a touch. The later tests let time pass between touches, because
 * scrolling goes on after the finger has left.
 */
#include "platform/display/scrollview.h"
#include "platform/display/textfield.h"
#include "support/stage.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

using enum TouchPhase;

class Touches : public testing::Test, public test::Stage {
protected:
    Touches() {
        scope.listen(input.touched, [this](const TouchEvent&) { log += "screen "; });
    }

    // The name and the answer are captured by copy, so a handler may outlive the call that made
    // it; the log is reached through the fixture.
    TouchHandler noting(const std::string& name, bool handles = false) {
        return [=, this](const TouchEvent&) {
            log += name + ' ';
            return handles;
        };
    }
    // Clears the log first, so that the result holds what this one touch caused and nothing from
    // those before it.
    std::string heard(TouchPhase phase, Vec2 position) {
        log.clear();
        touch(phase, position);
        return log;
    }

    Input& input = display.input();
    Scope scope{display.scheduler()};
    std::string log;
};

// The last rectangle lies on top but has no handler, and so stops nothing. The point (55, 55) is
// about 64 from the centre, outside the circle of radius 50 but inside the squares.
TEST_F(Touches, GoDownThroughObjectsAndTheirGroupsUntilHandled) {
    const auto bottom = root.addRect({100, 100}, {100, 100});
    const auto group = root.addGroup({100, 100});
    const auto lower = group->addRect({}, {100, 100});
    const auto upper = group->addCircle({}, 50);
    root.addRect({100, 100}, {100, 100});
    bottom->onTouch(noting("bottom"));
    group->onTouch(noting("group"));
    lower->onTouch(noting("lower"));
    upper->onTouch(noting("upper"));

    EXPECT_EQ(heard(Began, {100, 100}), "upper lower group bottom screen ");
    EXPECT_EQ(heard(Moved, {55, 55}), "lower group bottom screen ");
    upper->alpha = 0;
    lower->isVisible = false;
    EXPECT_EQ(heard(Moved, {100, 100}), "bottom screen ");
    // An invisible object hears touches again once it is marked as hit-testable; the circle with
    // an alpha of 0 stays deaf.
    lower->isHitTestable = true;
    group->onTouch(noting("group", true));
    EXPECT_EQ(heard(Moved, {100, 100}), "lower group ");
}

TEST_F(Touches, FollowTheFocusUntilTheTouchEnds) {
    const auto group = root.addGroup();
    const auto button = group->addRect({100, 100}, {20, 20});
    group->onTouch(noting("group"));
    button->onTouch(noting("button"));
    root.addRect({500, 100}, {20, 20})->onTouch(noting("other", true));

    touch(Began, {100, 100});
    input.setFocus(button, 0);
    // The touch ends over the other rectangle, which would have handled it, yet the focused button
    // and its group hear it. The next touch goes by position again.
    EXPECT_EQ(heard(Ended, {500, 100}), "button group screen ");
    EXPECT_EQ(heard(Began, {500, 100}), "other ");
}

TEST_F(Touches, MasksAndClipsLimitThem) {
    Bitmap leftHalf(2, 1);
    leftHalf.at(0, 0) = {255, 255, 255, 255};
    const auto rect = root.addRect({100, 100}, {100, 100});
    rect->onTouch(noting("rect", true));
    rect->setMask(Picture::of(leftHalf), rect->box());
    // Mask and clip are in the rectangle's own coordinates. The mask leaves x from 50 to 100 and
    // the clip y from 50 to 100, so (140, 60) fails the first and (60, 140) the second.
    rect->setClip(Box{-50, -50, 100, 50});
    EXPECT_EQ(heard(Began, {60, 60}), "rect ");
    EXPECT_EQ(heard(Moved, {140, 60}), "screen ");
    EXPECT_EQ(heard(Moved, {60, 140}), "screen ");
}

TEST_F(Touches, ATapNeverReachesWhatItsOwnTouchUncovered) {
    root.addRect({100, 100}, {100, 100})->onTap(noting("tap", true));
    const auto cover = root.addRect({100, 100}, {100, 100});
    cover->onTouch([cover](const TouchEvent& event) {
        if (event.isOver())
            cover->remove();
        return true;
    });
    tap({100, 100});
    EXPECT_EQ(log, "");
    touch(Began, {100, 100});
    // A finger that strays 3 units still taps, one that strays 30 does not. The tap comes after
    // the screen has heard the end of the touch.
    EXPECT_EQ(heard(Ended, {103, 100}), "screen tap ");
    touch(Began, {100, 100});
    EXPECT_EQ(heard(Ended, {130, 100}), "screen ");
}

TEST_F(Touches, AScrollViewTakesADragFromAButtonCoastsAndComesToRest) {
    const auto view = root.add<ScrollView>(ScrollOptions{.frame = {0, 0, 200, 200}});
    const auto button = view->content()->addRect({100, 500}, {200, 1000});
    TouchPhase last = Began;
    button->onTap(noting("tap"));
    button->onTouch([&](const TouchEvent& event) {
        last = event.phase;
        if (event.phase == Began)
            input.setFocus(button, event.id);
        // Leaving the moves unhandled lets the view see them although the button has the focus.
        return event.phase != Moved;
    });
    scope.listen(view->cameToRest, [this] { log += "rest "; });

    touch(Began, {100, 190});
    for (const double y : {170, 150, 130, 110})
        touch(Moved, {100, y});
    EXPECT_EQ(last, Cancelled);
    // The finger moved 80, but the first 20 went into recognising the drag: 170 - 110 = 60.
    EXPECT_EQ(view->offset().y, 60);
    touch(Ended, {100, 110});
    wait(3s);
    EXPECT_GT(view->offset().y, 150);
    EXPECT_EQ(log, "rest ");

    input.wheel({{100, 100}, -100});
    wait(1s);
    // The content is 1000 high and the frame 200, so the offset ends at 1000 - 200 = 800. A drag
    // may pull beyond that, and the view springs back after it.
    EXPECT_EQ(view->offset().y, 800);
    touch(Began, {100, 190});
    for (const double y : {170, 70})
        touch(Moved, {100, y});
    EXPECT_GT(view->offset().y, 800);
    touch(Ended, {100, 70});
    wait(2s);
    EXPECT_EQ(view->offset().y, 800);
}

TEST_F(Touches, ATextFieldEditsByCharactersAndKeepsTheKeys) {
    scope.listen(input.keyed, [this](const KeyEvent& key) { log += key.keyName; });
    const auto field = root.add<TextField>(Vec2{}, Vec2{400, 32}, TextStyle{});
    field->setText("old");
    field->selectAll();
    field->focus();
    input.type("Köln都\n");
    // Takes away 都, steps back over n and l, then takes away ö, which is two bytes but one
    // character. That leaves the cursor after the K, where 城 replaces the text being composed.
    for (const char* name : {"backspace", "left", "left", "backspace"})
        input.key({name, true});
    input.compose("しろ");
    input.type("城");
    EXPECT_EQ(field->text(), "K城ln");

    field->remove();
    input.key({"space", true});
    // The keys pressed while the field had the focus never reached this listener; only the one
    // after its removal did.
    EXPECT_EQ(log, "space");
}

}  // namespace
}  // namespace varnholt
