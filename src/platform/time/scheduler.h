#pragma once

#include "platform/events.h"

#include <chrono>
#include <string>

namespace varnholt {

using namespace std::chrono_literals;
using Millis = std::chrono::duration<double, std::milli>;
using Action = std::function<void()>;

inline constexpr int framesPerSecond = 30;
inline constexpr Millis frameTime{1000.0 / framesPerSecond};

/// The game's time line: timers, running animations and the two per-frame events. It needs no
/// window, so rules that wait are tested by calling `advance`. Start things through a Scope.
class Scheduler {
public:
    /// Moves once a frame, before the timers, until it is over.
    struct Animation : Activity {
        virtual void advance(Millis elapsed) = 0;
    };

    /// Time since the start, as of the current frame. It stands still while suspended.
    Millis now() const { return time; }

    /// Calls `action` each `interval`, `count` times (0: for ever), at most once a frame and never
    /// in the frame that made the timer.
    [[nodiscard]] Task addTimer(Millis interval, int count, Action action);
    [[nodiscard]] Task addAnimation(std::shared_ptr<Animation> animation);

    /// One whole frame: animations, timers, `enterFrame`, `lateUpdate`.
    void advance(Millis elapsed = frameTime);
    /// As many frames as `span` takes.
    void advanceFrames(Millis span);
    /// The two halves of `advance`, for the main loop, which delivers input between them.
    void beginFrame(Millis elapsed);
    void runFrame();

    /// The event boundary: what `action` throws goes to `failed`, and play goes on. While nobody
    /// listens to `failed`, as in a unit test, it is thrown on.
    void protect(const Action& action);

    std::size_t timerCount() const { return timers.size(); }
    std::size_t animationCount() const { return animations.size(); }

    Signal<> enterFrame;
    Signal<> lateUpdate;
    Signal<const std::string&> failed;

private:
    struct Timer;
    struct Running {
        std::shared_ptr<Animation> animation;
        long bornInFrame;
    };

    void runAnimations();
    void runTimers();

    Millis time{0};
    Millis lastElapsed{0};
    long frame = 0;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<Running> animations;
};

}  // namespace varnholt
