#pragma once

namespace varnholt {

class Group;
struct Building;
struct LevelContext;

// What advanced mode adds to the bubble of a selected building.

/// Bars for its happiness, its surroundings and the six services, standing on the panel's origin.
void addCoveragePanel(LevelContext& level, Group& panel, const Building& tile);

/// Colours the land that it fouls or cleans, until the overlays are hidden.
void showPollutionMap(LevelContext& level, const Building& tile);

}  // namespace varnholt
