/*
 * Cuts the round button pictures out of one shared sheet; if the sheet cannot be had, iconPicture
 * gives null, which addIcon passes on to addImage as it is.
 */
#include "scenes/level/icons.h"

#include "platform/display/display.h"
#include "platform/display/image.h"

namespace varnholt {

PicturePtr iconPicture(Display& display, Icon icon) {
    const SheetPtr iconSheet = display.library().sheet("images/icons.png", 6, 7);
    return iconSheet ? iconSheet->frame(static_cast<int>(icon)) : nullptr;
}

Handle<Image> addIcon(Group& parent, Icon icon, Vec2 centre, double side) {
    return parent.addImage(iconPicture(parent.display(), icon), centre, Vec2{side, side});
}

}  // namespace varnholt
