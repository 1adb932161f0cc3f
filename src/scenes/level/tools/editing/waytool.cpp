/*
 * Lays roads or paths tap by tap. A tap on a highlighted guide tile lays the line from lastGrid to
 * it, and any other tap toggles a single tile; then a new guide is drawn if a plain way lies
 * there. The highlights are thus both a picture and the record of where a line may end.
 */
#include "scenes/level/tools/editing/waytool.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "scenes/level/tools/workbench.h"
#include "utils/ui/kit.h"

namespace varnholt {

namespace {

constexpr Colour landMarker{1, 1, 1, 0.35};
constexpr Colour waterMarker{1, 0, 0, 0.35};
constexpr Colour numberColour{0.35, 0.35, 0.5};
/// By Side.
constexpr const char* arrows[] = {"arrowtopright", "arrowbottomleft", "arrowtopleft",
                                  "arrowbottomright"};

}  // namespace

WayTool::WayTool(Workbench& bench, Way way) : EditingTool(bench, Traffic::Land), way(way) {
    bench.showGrid();
    level.cityView.setBuildingTransparency(0.4);
}

void WayTool::editTile(GridPoint at) {
    Highlights& highlights = level.cityView.highlights;
    // Must be read before the highlights are cleared. lastGrid still holds the previous tap,
    // because onMapTap stores the new one only after editTile returns.
    const bool isOnGuide = lastGrid && highlights.isTileHighlighted(at.x, at.y);
    highlights.clear();

    if (isOnGuide) {
        layLine(level.city, way, *lastGrid, at);
    } else if (!toggleWay(level.city, way, at)) {
        bench.animateText(at, way == Way::Road ? level.kit.translate("can't build a road here")
                                               : level.kit.translate("can't build a path here"));
        // The refused tile still becomes lastGrid, but with the guide cleared the next tap can't
        // take it as the start of a line.
        return;
    }
    // A tap that took the way off leaves nothing for a guide to start from.
    if (hasPlainWay(level.city, way, at))
        showRoadGuide(at);
}

void WayTool::showRoadGuide(GridPoint from) {
    const ui::Kit& kit = level.kit;
    Group& layer = *level.cityView.layers.landHighlightDisplayGroup;
    const auto arrowLayer = layer.addGroup();
    const auto numberLayer = layer.addGroup();
    for (const GuideStep& step : findGuide(level.city, way, from)) {
        const Vec2 centre = gridToScreenXY(step.at.x, step.at.y);
        // No line ends in the water, so those tiles only look marked.
        if (step.isWater)
            kit.getImage(layer, "heatmap", centre, Vec2{_tileW, _tileH})->fill = waterMarker;
        else
            level.cityView.highlights.add(step.at.x, step.at.y, landMarker);
        kit.getImage(*arrowLayer, arrows[static_cast<int>(step.direction)], centre, Vec2{28, 14})
            ->alpha = 0.4;
        kit.addLabel(*numberLayer, centre, std::to_string(step.count), 10, numberColour);
    }
    // The water markers join the layer after both groups were made and so lie above them; this
    // lifts the numbers back on top.
    numberLayer->toFront();
}

void WayTool::keepChanges() {
    GameStats& stats = level.gameStats;
    countAndRecalculate(way == Way::Road ? stats.totalRoadsPlaced : stats.totalPathsPlaced);
}

}  // namespace varnholt
