#pragma once

#include "platform/display/display.h"
#include "platform/services/services.h"

namespace varnholt {

class Window;

struct WindowOptions {
    std::string title;
    /// A resource; may be empty.
    std::string icon;
    /// 0 picks a size that suits the desktop; 960 by 540 when headless.
    int width = 0;
    int height = 0;
};

/// Where the time of a frame went, by the real clock.
struct FrameTimes {
    /// Input, answers, timers and the per-frame events.
    Millis update{0};
    Millis render{0};
    /// Waiting for the graphics driver to show the picture.
    Millis present{0};
};

/// Everything that the game stands on, and its main loop. Make it first and destroy it last.
/// With `ServiceOptions::isHeadless` the window is off screen.
class Platform {
    std::unique_ptr<Window> window;

public:
    /// Throws std::runtime_error with a line for the player when something is not to be had.
    Platform(const ServiceOptions& serviceOptions, const WindowOptions& windowOptions);
    ~Platform();

    Services services;
    Display display;

    /// The window was minimised or is about to close: whatever must not be lost is saved now.
    Signal<> suspended;
    Signal<> resumed;

    /// Plays in real time until `requestExit`, the window's close button, SIGTERM or SIGINT.
    /// An upload that is still on its way then gets a moment to finish.
    void run();
    /// Ends the game after this frame. It does not suspend: the caller has saved.
    void requestExit() { exiting = true; }
    bool isExiting() const { return exiting; }

    /// Whether the screen may go dark while nobody plays.
    void allowSleep(bool isAllowed);
    const FrameTimes& lastFrameTimes() const { return frameTimes; }

    // The steps of `run`, for a driver with a clock of its own.
    /// One frame without drawing; `feedInput` is called where the window's events would arrive.
    void step(const Action& feedInput = {});
    /// Draws what the last step left and shows it in the window, as `run` does after each step.
    void show();
    void suspend();
    void resume();
    /// Suspends, so that everything is saved, and ends the game.
    void close();
    bool isSuspended() const { return paused; }

private:
    void runFrame(Millis elapsed, const Action& feedInput, bool draws);
    void pumpEvents();

    FrameTimes frameTimes;
    bool exiting = false;
    bool paused = false;
};

}  // namespace varnholt
