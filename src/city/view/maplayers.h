#pragma once

#include "platform/display/fwd.h"
#include "platform/maths.h"

namespace varnholt {

inline constexpr double minZoom = 0.45;
inline constexpr double maxZoom = 2;
inline constexpr double defaultZoom = 0.9;

/// The world group, which carries the pan and the zoom, and its layers from the bottom up. A
/// `display_` layer holds the pictures of the tiles in view; the hidden layer before it, the rest.
struct MapLayers {
    /// Starts at the default zoom, with the world, the grid lines, the grid view's colours and the
    /// pollution map at alpha 0.
    explicit MapLayers(Group& parent);

    const Handle<Group> masterDisplayGroup;

    const Handle<Group> waterDisplayGroup = hidden();
    const Handle<Group> display_waterDisplayGroup = layer();
    const Handle<Group> waterNormalMap = layer();
    const Handle<Group> landDisplayGroup = hidden();
    const Handle<Group> display_landDisplayGroup = layer();
    const Handle<Group> gridDisplayGroup = layer();
    const Handle<Group> boatDisplayGroup = layer();
    const Handle<Group> pathDisplayGroup = hidden();
    const Handle<Group> display_pathDisplayGroup = layer();
    const Handle<Group> landNormalMap = layer();
    const Handle<Group> landHighlightDisplayGroup = layer();
    const Handle<Group> roadDisplayGroup = hidden();
    const Handle<Group> display_roadDisplayGroup = layer();
    const Handle<Group> eyeToolDisplayGroup = layer();
    const Handle<Group> eyeToolLevelDisplayGroup = layer();
    const Handle<Group> animalDisplayGroup = layer();
    const Handle<Group> peopleDisplayGroup = layer();
    const Handle<Group> horseDisplayGroup = layer();
    const Handle<Group> graphDisplayGroup = layer();
    const Handle<Group> buildingDisplayGroup = hidden();
    const Handle<Group> display_buildingDisplayGroup = layer();
    const Handle<Group> advancedModeDisplayGroup = layer();
    const Handle<Group> birdDisplayGroup = layer();
    const Handle<Group> dragonDisplayGroup = layer();
    const Handle<Group> cloudDisplayGroup = layer();
    const Handle<Group> overlayDisplayGroup = layer();
    const Handle<Group> messageDisplayGroup = layer();

    /// Empties all but the two shadings, the grid lines, the flyers and the clouds.
    void clearWorld() const;
    /// What the screen shows of the map, in map units.
    Box visibleWorld() const;

private:
    Handle<Group> layer() const;
    Handle<Group> hidden() const;
};

}  // namespace varnholt
