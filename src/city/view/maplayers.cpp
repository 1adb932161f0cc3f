#include "city/view/maplayers.h"

#include "city/model/geometry.h"
#include "platform/display/display.h"
#include "platform/display/group.h"

namespace varnholt {

namespace {

void drawGridLines(Group& layer) {
    const auto topCorner = [](int x, int y) { return gridToScreenXY(x, y) - Vec2{0, _tileH / 2}; };
    for (int x = 1; x <= _maxTilesX + 1; ++x)
        layer.addLine({topCorner(x, 1), topCorner(x, _maxTilesY + 1)});
    for (int y = 1; y <= _maxTilesY + 1; ++y)
        layer.addLine({topCorner(1, y), topCorner(_maxTilesX + 1, y)});
}

}  // namespace

MapLayers::MapLayers(Group& parent) : masterDisplayGroup(parent.addGroup()) {
    masterDisplayGroup->xScale = defaultZoom;
    masterDisplayGroup->yScale = defaultZoom * _yScaleOffset;
    // The camera keeps its place; only where the map is drawn is rounded. A pan then moves the
    // picture by whole pixels, and a frame differs from the last only by that and what moved.
    masterDisplayGroup->isOnWholePixels = true;
    for (const auto& faded :
         {masterDisplayGroup, gridDisplayGroup, graphDisplayGroup, advancedModeDisplayGroup})
        faded->alpha = 0;
    drawGridLines(*gridDisplayGroup);
}

void MapLayers::clearWorld() const {
    for (const Handle<Node>& child : masterDisplayGroup->children()) {
        const bool isKept = child == waterNormalMap || child == landNormalMap ||
                            child == gridDisplayGroup || child == dragonDisplayGroup ||
                            child == cloudDisplayGroup;
        if (Group* group = child->asGroup(); group && !isKept)
            group->clear();
    }
}

Box MapLayers::visibleWorld() const {
    const Group& world = *masterDisplayGroup;
    return world.transform().inverse().around(world.display().viewport().visible());
}

Handle<Group> MapLayers::layer() const {
    return masterDisplayGroup->addGroup();
}

Handle<Group> MapLayers::hidden() const {
    Handle<Group> made = layer();
    made->isVisible = false;
    return made;
}

}  // namespace varnholt
