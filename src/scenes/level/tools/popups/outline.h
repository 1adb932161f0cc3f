#pragma once

#include "city/model/building.h"
#include "platform/display/fwd.h"

namespace varnholt {

struct LevelContext;

// How the bubble and the ghost show a building, and the reach of a city service.

/// A building's still picture with a border around it.
struct Outline {
    Handle<Group> group;
    Handle<Image> border;
    Handle<Image> image;
};

/// For a parent whose origin is the centre of the anchor tile.
Outline addOutline(LevelContext& level, Group& parent, BuildingId building, bool isMirrored);

/// For one of the `coveringServices`.
Colour serviceColour(CityService service);

/// The circle that a service building covers, behind all else in `parent`. `anchor` is where the
/// centre of its anchor tile lies there.
void addAreaOfEffect(LevelContext& level, Group& parent, Vec2 anchor, const Occupant& building,
                     bool animate);

/// Colours all buildings of the service but the one at `except`, and shows their circles, until the
/// overlays are hidden.
void highlightSameService(LevelContext& level, CityService service, GridPoint except, bool animate);

}  // namespace varnholt
