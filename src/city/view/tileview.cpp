// A tile's ground, and how the tile comes into view and leaves it.

#include "city/view/tileview.h"

#include "city/model/city.h"
#include "city/model/joins.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "utils/ui/kit.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr Vec2 tileSize{_tileW, _tileH};
/// Of bridges and props, which rise above the ground.
constexpr Vec2 tallTileSize{_tileW, 1.5 * _tileH};

// Makes a piece of ground in an undrawn layer. Its `z` is set here because `moveBackground` later
// sorts the piece into the drawn layer by depth.
Handle<Image> addPiece(Group& layer, PicturePtr picture, const Building& tile, Vec2 size,
                       double shade = 1) {
    Handle<Image> piece = layer.addImage(std::move(picture), tile.position(), size);
    piece->fill = Colour::grey(shade);
    piece->z = getTileDepth(tile.gridX, tile.gridY);
    return piece;
}

Handle<Image> addBridge(Group& layer, int frame, int joinIndex, const Building& tile,
                        double shade) {
    // The sheet has 3 by 2 frames, those for roads first and those for paths after them. If it
    // can't be had, the piece is still made, with a null picture.
    const SheetPtr sheet = layer.display().library().sheet("images/assets/bridge.png", 3, 2);
    Handle<Image> piece =
        addPiece(layer, sheet ? sheet->frame(frame) : nullptr, tile, tallTileSize, shade);
    // One picture serves both directions: a bridge along x is the mirrored one.
    piece->xScale = joinIndex == bridgeAlongX ? -1 : 1;
    return piece;
}

}  // namespace

Building& TileView::building() const {
    return view->city.buildings(at);
}

bool TileView::isDarkened() const {
    return view->city.gameStats.myMap && isOnMap(at.x, at.y) && view->city.isTileLocked(at.x, at.y);
}

void TileView::drawBackground() {
    // Nothing is drawn here. A hidden tile needs no more than the cleared mark, since `show` calls
    // `refreshBackground`; a visible one also has the culling look again.
    isBackgroundDrawn = false;
    if (shown)
        view->culling.invalidate();
}

void TileView::refreshBackground() {
    // The exchange marks the ground as drawn even off the map, so that later calls return at once.
    if (std::exchange(isBackgroundDrawn, true) || !isOnMap(at.x, at.y))
        return;
    removeBackground();
    view->shading.groundDrawn(at);

    const Building& tile = building();
    const MapLayers& layers = view->layers;
    // A noise of 0.137 gives a light of 0.637, or 0.437 on a locked tile of the player's map.
    // Rounding down to hundredths makes that 0.63 or 0.43.
    const double light = std::clamp(tile.noise + 0.5, 0.0, 1.0) - (isDarkened() ? 0.2 : 0);
    const double shade = std::floor(light * 100) / 100;

    int frame = GroundBuffer::plainGround;
    if (tile.isWater) {
        // On a water tile the land picture is still drawn, with a frame that depends on which
        // neighbours are water too. The water itself is a separate piece, a little lighter than
        // the land.
        frame = getJoiningTiles(view->city, at.x, at.y, JoinKind::Water);
        waterGraphic =
            addPiece(*layers.waterDisplayGroup, view->kit.assetsManager.getPicture("water"), tile,
                     tileSize, std::min(shade + 0.1, 1.0));
    }
    landGraphic = addPiece(*layers.landDisplayGroup,
                           view->images.groundBuffer.getTexture(tile.groundType, frame), tile,
                           tileSize, shade);
    if (tile.isRoad)
        drawRoad(tile);
    else if (tile.isPath)
        drawPath(tile, shade);

    // A tile on its way into view stops here, because `show` moves and colours the pieces itself.
    // For a tile already in view the new pieces still lie in the undrawn layers and must be moved
    // now.
    if (!shown)
        return;
    moveBackground(true);
    if (view->city.gameStats.gridView)
        setColour();
}

void TileView::removeBackground() {
    for (Handle<Image>* piece :
         {&waterGraphic, &landGraphic, &pathGraphic, &roadGraphic, &streetLightGraphic})
        piece->remove();
}

void TileView::drawRoad(const Building& tile) {
    Group& layer = *view->layers.roadDisplayGroup;
    // A bridge has its own tall picture and gets no street lights or props.
    if (tile.isBridge()) {
        roadGraphic = addBridge(layer, tile.indexBridge, tile.indexRoad, tile, 1);
        return;
    }
    roadGraphic =
        addPiece(layer, view->images.roadsBuffer.getTexture(tile.indexRoad), tile, tileSize);
    drawProps(tile.indexRoad, tile);
}

void TileView::drawPath(const Building& tile, double shade) {
    Group& layer = *view->layers.pathDisplayGroup;
    if (tile.isBridge()) {
        constexpr int roadBridgeFrames = 3;
        // The path frames follow the three road frames: an `indexBridge` of 1 reads frame 4.
        pathGraphic =
            addBridge(layer, roadBridgeFrames + tile.indexBridge, tile.indexPath, tile, 0.85);
        pathGraphic->y += 1;
        return;
    }
    pathGraphic =
        addPiece(layer, view->images.pathsBuffer.getTexture(tile.indexPath, tile.groundType), tile,
                 tileSize, shade);
    drawProps(tile.indexPath, tile);
}

void TileView::drawProps(int joinIndex, const Building& tile) {
    // A building that stands on the road takes the place of the props.
    if (!tile.building.empty())
        return;
    if (PicturePtr props =
            view->images.propsBuffer.getTexture(joinIndex, tile.roadLevel, tile.isRoad)) {
        streetLightGraphic =
            addPiece(*view->layers.buildingDisplayGroup, std::move(props), tile, tallTileSize);
        // The picture is one and a half tiles high. Raising it by a quarter of a tile height
        // brings its lower edge level with the tile's.
        streetLightGraphic->y -= (tallTileSize.y - tileSize.y) / 2;
    }
}

void TileView::show(bool inDepthOrder) {
    // Ground and building are made before `shown` is set. Otherwise `refreshBackground` would take
    // the tile for a visible one and move its pieces a second time.
    refreshBackground();
    if (!isBuildingDrawn)
        makeGraphic();
    shown = true;
    moveBackground(inDepthOrder);
    showBuilding(inDepthOrder);
    if (view->city.gameStats.gridView)
        setColour();
}

void TileView::moveBackground(bool inDepthOrder) {
    const MapLayers& layers = view->layers;
    const auto move = [inDepthOrder](const Handle<Image>& piece, Group& layer) {
        inDepthOrder ? layer.insertByDepth(piece) : layer.insert(piece);
    };
    // Water is inserted without regard to depth, even when the other pieces are sorted.
    layers.display_waterDisplayGroup->insert(waterGraphic);
    move(landGraphic, *layers.display_landDisplayGroup);
    move(pathGraphic, *layers.display_pathDisplayGroup);
    move(roadGraphic, *layers.display_roadDisplayGroup);
    move(streetLightGraphic, *layers.display_buildingDisplayGroup);
}

void TileView::showBuilding(bool inDepthOrder) {
    if (!buildingGraphic)
        return;
    const Building& tile = building();
    const GameStats& stats = view->city.gameStats;
    Group& layer = *view->layers.display_buildingDisplayGroup;

    // `dressForWholeMap` may have hidden the group of a padlock, so it is made visible again.
    buildingGraphic->isVisible = true;
    buildingGraphic->z = getTileDepth(at.x, at.y, tile.size());
    if (tile.building.isPadlock())
        buildingGraphic->z -= (landAreaSide - 1) * _tileH;
    inDepthOrder ? layer.insertByDepth(buildingGraphic) : layer.insert(buildingGraphic);

    // The order matters. Flames kept from an earlier showing are restarted first, and `startFire`
    // then adds some only if there are none. The eye tool comes last, as it overrides the strength
    // and smoke set before it.
    runEmitters();
    if (tile.isOnFire && !stats.gridView)
        startFire();
    if (stats.buildingsHidden)
        showEyeTool();
}

void TileView::runEmitters() {
    const GameStats& stats = view->city.gameStats;
    const auto run = [](const Handle<Emitter>& particles) {
        particles->start();
        particles->isVisible = true;
    };
    // Smoke obeys the detail setting, the eye tool and the grid view. Flames below give way only
    // to the grid view.
    if (emitter && (stats.detail == Detail::Off || stats.buildingsHidden || stats.gridView))
        emitter->stop();
    else if (emitter)
        run(emitter);
    if (!stats.gridView)
        std::ranges::for_each(emitterGroup, run);
}

void TileView::dressForWholeMap() {
    refreshBackground();
    // Smoke and padlocks are only made invisible, so a later `showBuilding` brings both back
    // without drawing them anew.
    if (emitter)
        emitter->isVisible = false;
    for (const Handle<Emitter>& flames : emitterGroup) {
        flames->start();
        flames->isVisible = true;
    }
    if (buildingGraphic && building().building.isPadlock())
        buildingGraphic->isVisible = false;
}

// An emitter in a hidden layer costs nothing, so it is left running and comes back in full smoke.
void TileView::hide() {
    const MapLayers& layers = view->layers;
    // The pictures are kept and moved back to the undrawn layers, so showing the tile again is
    // cheap. The heat map and the footprint are removed instead; `show` makes them again if they
    // are still wanted.
    shown = false;
    layers.waterDisplayGroup->insert(waterGraphic);
    layers.landDisplayGroup->insert(landGraphic);
    layers.pathDisplayGroup->insert(pathGraphic);
    layers.roadDisplayGroup->insert(roadGraphic);
    layers.buildingDisplayGroup->insert(buildingGraphic);
    layers.buildingDisplayGroup->insert(streetLightGraphic);
    graphGraphic.remove();
    removeFootprint();
}

}  // namespace varnholt
