// How a tile looks under the eye tool and in the grid view.

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/emitter.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

// The colour of a footprint, by the building's type. Trees are a lighter green than other
// decorations, and a type without a case of its own is mid grey.
Colour eyeToolColour(const BuildingId& id) {
    switch (id.spec().type) {
    case BuildingType::Residential:
        return {0, 1, 0};
    case BuildingType::Commercial:
        return {0, 0, 1};
    case BuildingType::Industrial:
        return {0.8, 0.8, 0};
    case BuildingType::Community:
        return {1, 0.4, 0};
    case BuildingType::Decorations:
        return {0, id.isTree() ? 0.45 : 0.3, 0};
    case BuildingType::Utilities:
        return {0.5, 0, 0.5};
    case BuildingType::Transport:
        return {1, 0, 0};
    case BuildingType::Military:
        return {0.5, 0.25, 0};
    case BuildingType::Farming:
        return {0.5, 0.5, 1};
    case BuildingType::Arcology:
        return Colour::grey(0.2);
    default:
        return Colour::grey(0.5);
    }
}

}  // namespace

void TileView::showEyeTool(bool refresh) {
    if (!buildingGraphic)
        return;
    const Building& tile = building();
    // Empty and locked tiles are left as they are, so a padlock is never faded or replaced by a
    // footprint.
    if (!tile.hasBuilding() || view->city.isTileLocked(at.x, at.y))
        return;
    const GameStats& stats = view->city.gameStats;
    const std::string& category = stats.buildingsHidden_Show;

    // An empty category and "all" mean the same: every building vanishes and a coloured footprint
    // stands in for it.
    if (stats.buildingsHidden && (category.empty() || category == "all")) {
        // A footprint that exists is kept unless `refresh` asks for a new one, for instance after
        // a change of level. A tile out of view gets none, since `hide` would have removed it.
        if (shown && (refresh || !eyeToolGraphic))
            showFootprint();
        dressParts(0, {});
        return;
    }
    removeFootprint();
    // With the category "commercial", a house is dimmed to 0.3 and given the eye tool's effect,
    // while shops and trees stay whole. With hiding off, all buildings come back to full strength
    // here.
    if (stats.buildingsHidden && !tile.building.isTree() && category != toText(tile.spec().type))
        dressParts(0.3, effects::eyeTool());
    else
        dressParts(1, {});
}

void TileView::showFootprint() {
    removeFootprint();
    const Building& tile = building();
    const int size = tile.size();
    // The tile is the lowest cell of its footprint, so the centre lies higher: by half a tile
    // height for size 2 and by a whole one for size 3.
    const Vec2 centre = tile.position() - Vec2{0, (size - 1) * _tileH / 2};

    // There are pictures for sizes up to 3. A building of size 4 uses "eyetoolgrid3", stretched to
    // four tiles.
    eyeToolGraphic = view->kit.getImage(*view->layers.eyeToolDisplayGroup,
                                        fmt::format("eyetoolgrid{}", std::min(size, 3)), centre,
                                        Vec2{_tileW * size, _tileH * size});
    pullIntoDiamond(*eyeToolGraphic);
    eyeToolGraphic->fill = eyeToolColour(tile.building).withAlpha(0.75);
    eyeToolGraphic->onTouch([this](const TouchEvent& event) {
        return view->eyeToolOnTouch && view->eyeToolOnTouch(at, event);
    });

    if (tile.upgrade > 0) {
        eyeToolUpgradeLevelGraphic = view->kit.getImage(*view->layers.eyeToolLevelDisplayGroup,
                                                        std::to_string(tile.upgrade), centre);
        eyeToolUpgradeLevelGraphic->setScale(0.4);
    }
}

void TileView::removeFootprint() {
    eyeToolGraphic.remove();
    eyeToolUpgradeLevelGraphic.remove();
}

/// The warning bubble stays as it is. Only a building at its full strength smokes and is touched.
void TileView::dressParts(double alpha, const Effect& effect) {
    // The exact comparison is sound because the callers pass the literals 0, 0.3 and 1, not
    // computed values.
    const bool isWhole = alpha == 1;
    for (const Handle<Shape>& part : paintedParts()) {
        part->alpha = alpha;
        // Trees change in strength only and keep whatever effect they have.
        if (!building().building.isTree())
            part->effect = effect;
    }
    for (const Handle<Emitter>& flames : emitterGroup)
        flames->alpha = alpha;
    if (touchRect)
        touchRect->isHitTestable = isWhole;
    // The smoke of a dimmed building is hidden, not stopped. `start` is needed on the way back
    // because `runEmitters` stops it while buildings are hidden.
    if (emitter) {
        emitter->isVisible = isWhole;
        if (isWhole)
            emitter->start();
    }
}

void TileView::setColour() {
    // The old heat map goes first, so repeated calls don't pile up diamonds, and a tile whose
    // colour was cleared loses its own.
    graphGraphic.remove();
    if (gridView_Colour && !view->city.gameStats.gridViewDoNotColourLand)
        drawHeatMap();

    Colour added{0, 0, 0};
    // The colour is scaled by the value: (1, 0.5, 0) at 0.5 adds (0.5, 0.25, 0). Without a colour,
    // or on a padlock, black is added, which leaves just the plain effect.
    if (gridView_Colour && !building().building.isPadlock())
        added = {gridView_Colour->r * gridView_Value, gridView_Colour->g * gridView_Value,
                 gridView_Colour->b * gridView_Value};
    colourParts(effects::colourise(), effects::colourise(added));
}

// `gridView_Colour` must be set, as `setColour` makes sure: `add` reads it without a check.
void TileView::drawHeatMap() {
    if (!isOnMap(at.x, at.y))
        return;
    graphGraphic = view->layers.graphDisplayGroup->addGroup(building().position());
    const PicturePtr diamond = view->kit.assetsManager.getPicture("heatmap");
    const auto add = [&](Vec2 centre, double scale, double alpha) {
        // A layer with no strength would not be seen, so no image is made for it.
        if (alpha > 0)
            graphGraphic->addImage(diamond, centre, Vec2{_tileW, _tileH} * scale)->fill =
                gridView_Colour->withAlpha(alpha);
    };
    add({}, 1, gridView_Value / 2);

    // Each quarter is stronger by the two neighbours that it touches, which softens the steps.
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            const double beside = view->tiles(at.x + dx, at.y).gridView_Value +
                                  view->tiles(at.x, at.y + dy).gridView_Value;
            // The four half-size diamonds together fill the tile: for `dx` = 1 and `dy` = -1 the
            // centre lies a quarter tile width to the right. If the two neighbours there have 0.6
            // and 0.3, that quarter gains 0.9 / 6 = 0.15.
            add({(dx - dy) * _tileW / 8, (dx + dy) * _tileH / 8}, 0.5, beside / 6);
        }
    }
}

void TileView::removeColour() {
    graphGraphic.remove();
    // Empty effects undo those of `setColour`, on the ground and on what stands on it.
    colourParts({}, {});
}

// Street lights and props count as standing, so they are coloured like buildings and not like the
// road below them. The warning bubble keeps its own colours.
void TileView::colourParts(const Effect& ground, const Effect& standing) {
    for (const Handle<Image>* piece : {&waterGraphic, &landGraphic, &pathGraphic, &roadGraphic})
        if (*piece)
            (*piece)->effect = ground;
    if (streetLightGraphic)
        streetLightGraphic->effect = standing;
    for (const Handle<Shape>& part : paintedParts())
        part->effect = standing;
}

}  // namespace varnholt
