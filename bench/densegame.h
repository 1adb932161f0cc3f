#pragma once

#include "support/driver/driver.h"
#include "support/folders.h"

namespace varnholt::test {

/// The whole game on the dense city, seen from as far as the camera goes.
struct DenseGame : TempFolder, Driver {
    /// In milliseconds.
    struct Frame {
        /// Processor time of the game's thread, without the graphics driver's.
        double own;
        /// On the wall clock, until the rasteriser is done.
        double whole;
        int drawCalls;
    };

    /// Off screen, or in a real window of 960 by 540, which needs a desktop.
    enum class Where { OffScreen, InAWindow };

    explicit DenseGame(Where where = Where::OffScreen);

    /// Plays one frame and draws it into the window.
    Frame drawFrame(const Action& feedInput = {});

private:
    Where where;
};

}  // namespace varnholt::test
