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

    DenseGame();

    /// Plays one frame and draws it into the window.
    Frame drawFrame(const Action& feedInput = {});
};

}  // namespace varnholt::test
