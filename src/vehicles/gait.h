#pragma once

#include "platform/display/group.h"

namespace varnholt {

/// A loop of frames for each of the eight directions, one after the other in a sheet.
struct Gait {
    const char* file;
    /// Of a sheet of equal frames; 0 for one with a description.
    int columns;
    int rows;
    int firstFrame;
    int framesPerDirection;
    Millis time;
    /// Units to a pixel of the sheet.
    double scale;
};

/// A sprite that runs the loop of the direction in which it goes.
class GaitSprite : public Sprite {
public:
    GaitSprite(Display& display, const Gait& gait, int direction);

    void face(int direction);

private:
    Gait gait;
    int facing;
};

/// The still picture of a boat, a ship or a cart: `name` is "boat", "ship" or "cart1" to "cart8".
PicturePtr vehiclePicture(Display& display, std::string_view name, int direction);

}  // namespace varnholt
