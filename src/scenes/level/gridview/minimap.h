#pragma once

#include "city/model/geometry.h"
#include "platform/display/group.h"

namespace varnholt {

class CityView;

/// The whole island at two pixels to a tile, with a box around what is on the screen. A touch on it
/// moves the camera there. Its origin is the middle of the map.
class MiniMap : public Group {
public:
    MiniMap(Display& display, CityView& view);

    /// Lays the tiles' present grid view colours over the island.
    void showColours();

    /// The tile at a point of its own coordinates, or the nearest on the map.
    static GridPoint tileAt(Vec2 point);

private:
    void addIsland();
    void moveViewportBox();

    CityView& view;
    Handle<Image> colours;
    Handle<Rect> viewportBox;
};

}  // namespace varnholt
