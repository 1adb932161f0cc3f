/*
 * Runs scheduled work against simulated time and checks what ran, in which order and where values
 * ended up. Callbacks write to a log or count themselves. A stage steps whole frames or waits a
 * given time, while the timer tests drive a bare scheduler without a display. Timers, listeners
 * and guards belong to a scope, so much of what is checked is that they fall silent once it ends.
 */
#include "support/stage.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

using testing::ElementsAre;

TEST(Frame, RunsInputTransitionsTimersFrameAndLateUpdateInOrder) {
    test::Stage stage;
    Scope scope(stage.display.scheduler());
    std::vector<std::string> log;
    // The callbacks are registered in nearly the reverse of the expected order, so the log can't
    // come out right by registration order alone.
    const auto note = [&](const char* what) { return [&log, what] { log.emplace_back(what); }; };
    scope.onLateUpdate(note("late"));
    scope.onFrame(note("frame"));
    scope.after(20ms, note("second timer"));
    scope.after(10ms, note("first timer"));
    stage.root.addGroup()->to({.time = 1ms, .onComplete = note("transition")});

    stage.platform.step([&] {
        log.emplace_back("input");
        // Even with no delay, a timer made during input waits for the next frame. There it
        // precedes the repeated frame callback, hence entry 6.
        scope.after(0ms, note("made in this frame"));
    });
    EXPECT_THAT(log,
                ElementsAre("input", "transition", "first timer", "second timer", "frame", "late"));
    stage.platform.step();
    EXPECT_EQ(log[6], "made in this frame");
}

TEST(Timer, RepeatsOnItsBeatAndEndsWithItsScope) {
    Scheduler scheduler;
    int counted = 0;
    int endless = 0;
    {
        Scope scope(scheduler);
        scope.every(
            100ms, [&] { ++counted; }, 3);
        // Without a count it repeats until its scope ends: 1 s / 50 ms gives 20 calls, and the
        // second advance adds none.
        scope.every(50ms, [&] { ++endless; });
        scheduler.advanceFrames(1s);
    }
    scheduler.advanceFrames(1s);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(endless, 20);
    EXPECT_EQ(scheduler.timerCount(), 0);
}

TEST(Timer, AFailureIsReportedAndTheFrameGoesOn) {
    Scheduler scheduler;
    Scope scope(scheduler);
    std::vector<std::string> log;
    scope.listen(scheduler.failed, [&](const std::string& what) { log.push_back(what); });
    scope.after(1ms, [] { throw std::runtime_error("broken"); });
    scope.after(2ms, [&] { log.emplace_back("next"); });
    scheduler.advance();
    EXPECT_THAT(log, ElementsAre("broken", "next"));
}

TEST(Scope, AGuardGoesQuietWithWhatItsScopeEnds) {
    Scheduler scheduler;
    std::string log;
    {
        Scope scope(scheduler);
        const auto note = [&](char what) { return scope.guard([&log, what] { log += what; }); };
        const auto before = note('a');
        before();
        // Cancelling silences the guards made so far but leaves the scope usable, so 'b' is still
        // logged. Closing is final: neither 'c' nor 'd' gets through, even after another
        // cancelAll.
        scope.cancelAll();
        before();
        const auto after = note('b');
        after();
        scope.close();
        after();
        note('c')();
        scope.cancelAll();
        note('d')();
    }
    EXPECT_EQ(log, "ab");
}

TEST(Signal, ListenersMayComeAndGoDuringACall) {
    Signal<> signal;
    std::string log;
    Task second;
    const Task first = signal.connect([&] {
        log += '1';
        second.cancel();
        // A listener added during a call is first heard in the next one. Dropping its task does
        // not disconnect it.
        std::ignore = signal.connect([&] { log += '3'; });
    });
    second = signal.connect([&] { log += '2'; });
    signal.emit();
    first.cancel();
    signal.emit();
    EXPECT_EQ(log, "13");
}

TEST(Transition, StartsFromWhereTheDelayEndsAndLandsExactly) {
    test::Stage stage;
    const auto box = stage.root.addRect({}, {10, 10});
    box->to({.time = 200ms, .delay = 100ms, .x = 300.1});
    box->to({.time = 110ms, .alpha = 0.3, .easing = easing::outBack});
    // Set after the transition was made but before its delay ends, so this is where it starts. At
    // 200 ms half of its time has passed: 100.1 + 200 / 2 = 200.1.
    box->x = 100.1;
    stage.wait(200ms);
    EXPECT_NEAR(box->x, 200.1, 0.01);
    stage.wait(100ms);
    EXPECT_EQ(box->x, 300.1);
    EXPECT_EQ(box->alpha, 0.3);
}

TEST(Transition, RepeatsAndIsCancelledByHandleObjectTagOrRemoval) {
    test::Stage stage;
    std::vector<Handle<Group>> nodes;
    std::vector<Task> tasks;
    int completed = 0;
    for (const char* tag : {"", "", "arrows", "", "other"}) {
        nodes.push_back(stage.root.addGroup());
        tasks.push_back(nodes.back()->to(
            {.time = 200ms, .x = 100, .iterations = 2, .tag = tag, .onComplete = [&] {
                 ++completed;
             }}));
    }
    // One iteration of 200 ms and half of the second, so every x stands at 50. The four that are
    // ended stay there, and only the fifth completes, once for both iterations.
    stage.wait(300ms);
    tasks[0].cancel();
    nodes[1]->cancelTransitions();
    stage.display.cancelTransitions("arrows");
    nodes[3]->remove();
    stage.wait(1s);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(nodes[i]->x, 50, 0.01) << i;
    EXPECT_EQ(nodes[4]->x, 100);
    EXPECT_EQ(completed, 1);
}

TEST(Sprite, BouncesAndKeepsItsPlaceWhilePaused) {
    test::Stage stage;
    // Three frames in 300 ms make 100 ms each. The sixth reading is taken just before the pause,
    // so the seventh repeats it.
    const auto sprite = stage.root.addSprite(nullptr, {{1, 2, 3}, 300ms, 0, true});
    sprite->play();
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        frames.push_back(sprite->frame());
        if (i == 5)
            sprite->pause();
        stage.wait(100ms);
    }
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 2, 1, 2, 2));
}

}  // namespace
}  // namespace varnholt
