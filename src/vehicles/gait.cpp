/*
 * Shows moving things from sheets that hold the frames of the eight directions in a row. A
 * GaitSprite loops the frames of the way it faces, and vehiclePicture fetches one still frame by
 * name.
 */
#include "vehicles/gait.h"

#include "platform/display/display.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

SheetPtr sheetOf(Library& library, const Gait& gait) {
    return gait.columns > 0 ? library.sheet(gait.file, gait.columns, gait.rows)
                            : library.sheet(gait.file);
}

Sequence loopOf(const Gait& gait, int direction) {
    // With 21 frames a direction from frame 1 on, direction 3 runs from 43 to 63.
    const int first = gait.firstFrame + (direction - 1) * gait.framesPerDirection;
    return Sequence::range(first, first + gait.framesPerDirection - 1, gait.time);
}

}  // namespace

GaitSprite::GaitSprite(Display& display, const Gait& gait, int direction)
    : Sprite(display, sheetOf(display.library(), gait), loopOf(gait, direction)), gait(gait),
      facing(direction) {
    setScale(gait.scale * (gait.columns > 0 ? Library::density : 1));
    play();
}

void GaitSprite::face(int direction) {
    // An unchanged direction returns early, so calling this every frame does not restart the loop.
    if (std::exchange(facing, direction) == direction)
        return;
    setSequence(loopOf(gait, direction));
    play();
}

PicturePtr vehiclePicture(Display& display, std::string_view name, int direction) {
    const SheetPtr sheet = display.library().sheet("images/assets/vehicles.png");
    return sheet ? sheet->frame(fmt::format("{}{}", name, direction)) : nullptr;
}

}  // namespace varnholt
