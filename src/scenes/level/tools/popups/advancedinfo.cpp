/*
 * Draws the two extras of advanced mode for one building: a panel with two columns of bars, and a
 * map of its pollution on the ground. The bars take share and text from gauges and get their
 * layout from barAt. The map consists of translucent diamonds on one layer of the city view, which
 * fades in as a whole.
 */
#include "scenes/level/tools/popups/advancedinfo.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/numbers.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/tools/popups/outline.h"
#include "scenes/shared/surroundings.h"
#include "utils/ui/bars.h"

namespace varnholt {

namespace {

constexpr Vec2 barSize{80, 13};
constexpr double rowHeight = 15;
constexpr double columnGap = 4;

/// Rows count upwards from the panel's origin.
ui::BarOptions barAt(bool isLeft, int row, const Gauge& gauge) {
    // The position is the middle of the bar's left edge. Row 0 lies 7.5 above the origin and row 5
    // lies 82.5 above it; the left column runs from -82 to -2 and the right one from 2 to 82.
    return {
        .position = {isLeft ? -barSize.x - columnGap / 2 : columnGap / 2, -(row + 0.5) * rowHeight},
        .size = barSize,
        .scale = gauge.share,
        .text = gauge.text,
        .fontSize = 10,
        .time = 250ms,
        .strokeWidth = 0,
        .transparent = true};
}

}  // namespace

void addCoveragePanel(LevelContext& level, Group& panel, const Building& tile) {
    const ui::Kit& kit = level.kit;
    // The services fill the right column from the top row down to row 0. The left column has just
    // two bars, level with the first two services.
    int row = static_cast<int>(coveringServices.size()) - 1;
    ui::newHappinessBar(kit, panel, barAt(true, row, happinessGauge(tile)));

    // The signs are opposite: a negative factor means foul surroundings, while in showPollutionMap
    // a positive pollution is what colours the land red.
    const bool isFoul = tile.pollutionFactor < 0;
    ui::BarOptions air = barAt(true, row - 1, ecologyGauge(tile));
    air.gradient = isFoul ? Paint::gradient({0.1, 0, 0}, {0.5, 0, 0}, Paint::Direction::Right)
                          : Paint::gradient({0, 0.1, 0}, {0, 0.4, 0}, Paint::Direction::Right);
    ui::newCoverageBar(kit, panel, air);

    for (const CityService service : coveringServices) {
        ui::BarOptions bar = barAt(false, row--, coverageGauge(level.city, tile, service));
        // The military's own colour is too like the police's for bars that stand together.
        bar.color =
            service == CityService::Military ? Colour{0.5, 0.35, 0.8} : serviceColour(service);
        ui::newCoverageBar(kit, panel, bar);
    }
}

void showPollutionMap(LevelContext& level, const Building& tile) {
    const TileArea window = footprint(tile.gridX, tile.gridY, tile.size()).widened(radiationReach);
    const double pollution = tile.spec().pollution;
    // The amount is held between 40 and 80, so the strength runs from 0.5 to 1: a pollution of 20
    // gives 0.5, 60 gives 0.75 and -100 gives 1. The sign only picks the colour.
    const double strength = mclamp(std::abs(pollution), 40, 80) / 80;
    const Colour colour = pollution >= 0 ? Colour{0.4, 0, 0} : Colour{0, 0.4, 0};
    const auto valueAt = [&](int x, int y) {
        // The indices count from 1 at the corner of the unclipped window, so the pattern stays
        // centred on the building when the map's edge cuts it. Tiles outside give 0, which the
        // neighbour lookups at the rim rely on.
        return window.clipped().contains(x, y)
                   ? strength * _radiation(tile.size(), x - window.xMin + 1, y - window.yMin + 1)
                   : 0;
    };

    Group& layer = *level.cityView.layers.advancedModeDisplayGroup;
    const auto addDiamond = [&](Vec2 centre, double scale, double alpha) {
        level.kit.getImage(layer, "heatmap", centre, Vec2{_tileW, _tileH} * scale)->fill =
            colour.withAlpha(alpha);
    };
    for (const GridPoint at : window.clipped()) {
        // The full diamond shows the tile's own value. Each half-size one above it gets 0.75 times
        // the mean of two neighbours, so 0.4 and 0.2 give 0.225.
        addDiamond(gridToScreenXY(at.x, at.y), 1, valueAt(at.x, at.y));
        // Each quarter of the tile leans towards its two neighbours, which softens the steps.
        for (const int dx : {-1, 1})
            for (const int dy : {-1, 1})
                addDiamond(gridToScreenXY(at.x + dx / 4.0, at.y + dy / 4.0), 0.5,
                           0.75 * (valueAt(at.x + dx, at.y) + valueAt(at.x, at.y + dy)) / 2);
    }
    // A fade still running on this layer would work against the new one.
    layer.cancelTransitions();
    layer.alpha = 0;
    layer.to({.time = 500ms, .alpha = 1});
}

}  // namespace varnholt
