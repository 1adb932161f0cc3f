#pragma once

#include "platform/platform.h"
#include "support/folders.h"

namespace varnholt::test {

/// A headless platform with the game's resources and a home of its own.
class Stage {
    TempFolder home;

public:
    explicit Stage(int pixelWidth = 960, int pixelHeight = 540);

    Platform platform;
    Display& display = platform.display;
    Group& root = display.stage();

    void wait(Millis span);
    /// Each takes a frame.
    void touch(TouchPhase phase, Vec2 position, int id = 0);
    void tap(Vec2 position);
    /// What the window would show.
    Bitmap shot();
};

}  // namespace varnholt::test
