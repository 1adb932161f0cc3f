/*
 * Drives timers, animations and per-frame events from one frame counter and one clock.
 * `beginFrame` moves both on, and `runFrame` then runs what is due, each callback inside
 * `protect`. Callbacks may start or cancel things, so ended entries are only flagged during a pass
 * and erased after it.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

namespace varnholt {

namespace {
/// Three frames are 100 ms, though their sum in doubles may fall a hair short.
constexpr Millis tolerance{1e-4};
}  // namespace

struct Scheduler::Timer : Activity {
    Millis interval;
    Millis due;
    int remaining = 0;
    long bornInFrame = 0;
    Action action;
};

Task Scheduler::addTimer(Millis interval, int count, Action action) {
    auto timer = std::make_shared<Timer>();
    timer->interval = interval;
    timer->due = time + interval;
    timer->remaining = count;
    timer->bornInFrame = frame;
    timer->action = std::move(action);
    timers.push_back(timer);
    return Task(timer);
}

Task Scheduler::addAnimation(std::shared_ptr<Animation> animation) {
    animations.push_back({std::move(animation), frame});
    return Task(animations.back().animation);
}

void Scheduler::advance(Millis elapsed) {
    beginFrame(elapsed);
    runFrame();
}

void Scheduler::advanceFrames(Millis span) {
    const Millis end = time + span;
    // A part of a frame counts as a whole one: 50 ms takes two frames.
    while (time + tolerance < end)
        advance();
}

void Scheduler::beginFrame(Millis elapsed) {
    // Whatever starts after this, even before `runFrame`, bears this frame's number and first
    // moves in the next.
    ++frame;
    time += elapsed;
    lastElapsed = elapsed;
}

void Scheduler::runFrame() {
    runAnimations();
    runTimers();
    const auto guarded = [this](const Action& action) { protect(action); };
    enterFrame.forEach(guarded);
    lateUpdate.forEach(guarded);
}

void Scheduler::protect(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        bool isHeard = false;
        failed.forEach([&](const auto& listener) {
            isHeard = true;
            listener(error.what());
        });
        // Thrown on from inside the catch block, which keeps the original exception.
        if (!isHeard)
            throw;
    }
}

void Scheduler::runAnimations() {
    // By index: an animation's last step may start another.
    for (std::size_t i = 0; i < animations.size(); ++i) {
        // Refers to the animation itself, not to its list entry, which may move when the list
        // grows.
        Animation& animation = *animations[i].animation;
        if (animations[i].bornInFrame != frame && !animation.isOver && !animation.isPaused)
            protect([&] { animation.advance(lastElapsed); });
    }
    std::erase_if(animations, [](const Running& running) { return running.animation->isOver; });
}

void Scheduler::runTimers() {
    // Collected first, because actions may add to `timers`. The pointers hold, as entries are
    // erased only after the loop.
    std::vector<Timer*> ripe;
    for (const auto& timer : timers) {
        // Pushing the due time along keeps the remaining wait unchanged during a pause.
        if (timer->isPaused)
            timer->due += lastElapsed;
        else if (timer->bornInFrame != frame && timer->due <= time + tolerance)
            ripe.push_back(timer.get());
    }
    // Timers due at the same moment run in the order they were added.
    std::ranges::stable_sort(ripe, {}, &Timer::due);

    for (Timer* timer : ripe) {
        // An earlier action in this frame may have cancelled or paused this one.
        if (timer->isOver || timer->isPaused)
            continue;
        // Keeps its beat, but does not catch up on beats that a long frame swallowed.
        timer->due = std::max(timer->due + timer->interval, time);
        // With a count of 2, the first beat leaves 1 and the second ends the timer. A count of 0
        // never reaches 1, so it runs for ever.
        timer->isOver = timer->remaining == 1;
        if (timer->remaining > 0)
            --timer->remaining;
        protect(timer->action);
    }
    std::erase_if(timers, [](const auto& timer) { return timer->isOver; });
}

}  // namespace varnholt
