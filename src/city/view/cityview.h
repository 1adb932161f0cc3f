#pragma once

#include "city/model/listener.h"
#include "city/view/buildingimages.h"
#include "city/view/culling.h"
#include "city/view/maplayers.h"
#include "city/view/markers.h"
#include "city/view/shading.h"
#include "city/view/tileview.h"

namespace varnholt {

class City;

namespace ui {
class Kit;
}

/// The city on the screen; there is one for the whole run. It follows the model by itself, and late
/// in every frame it culls the tiles and moves the shading after the camera: just pan
/// `layers.masterDisplayGroup` and call `setZoom`. Nothing is drawn until `gameStats.loaded`.
class CityView : private MapListener {
public:
    /// Returns true to consume the touch. The tile is the building's anchor.
    using TileTouchHandler = std::function<bool(GridPoint, const TouchEvent&)>;

    /// Puts the world group on top of `parent`, at alpha 0.
    CityView(City& city, const ui::Kit& kit, Group& parent);
    ~CityView() override;
    CityView(const CityView&) = delete;
    CityView& operator=(const CityView&) = delete;

    City& city;
    const ui::Kit& kit;
    const MapLayers layers;
    BuildingImages images;
    Highlights highlights;

    /// Hears the touches on the own pixels of every building that can be touched.
    TileTouchHandler buildingOnTouch;
    /// Hears the touches on the eye tool's diamonds.
    TileTouchHandler eyeToolOnTouch;

    /// x and y from 0 to 201.
    TileView& tile(int x, int y);
    TileView& tile(GridPoint at) { return tile(at.x, at.y); }
    /// Those that are near the screen, as of the last culling pass.
    const std::vector<GridPoint>& visibleTiles() const { return culling.visibleTiles(); }

    // The camera.
    double zoom() const { return layers.masterDisplayGroup->xScale; }
    /// Sets both scales of the world group, within `minZoom` and `maxZoom`.
    void setZoom(double zoom) const;
    /// The tile under a point of the screen; it may be off the map.
    GridPoint screenXYToGrid(Vec2 point) const;
    /// Pans at once, unless the tile is near the middle already. An `offset` of more than half a
    /// tile's height puts it that much lower.
    void centreOn(int x, int y, double offset = 0) const;

    // Culling.
    /// Culls now, for who needs the result within this frame. Unless forced, it does so only after
    /// a move of the view or a redraw.
    void preRender(bool force);
    /// Shows the whole map over 20 frames, and culls no more until `fullRenderEnd`.
    void fullRender(Action onDone = nullptr) { culling.fullRender(std::move(onDone)); }
    void fullRenderEnd() { culling.fullRenderEnd(); }

    /// Moves an object among the buildings, by its `z`, below those of its own depth unless that
    /// is the top one. While no building is shown it stays where it is.
    void insertIntoBuildingsGroup(const Handle<Node>& object) const;
    /// A text, shown as it stands, that rises from a tile and fades. Between tiles at a fraction.
    void animateText(double x, double y, std::string text, Millis delay = {});

    // All tiles at once.
    /// Stores `gameStats.buildingAlpha` and gives it to the buildings.
    void setBuildingTransparency(double alpha, bool keepTrees = false);
    /// After a change of `buildingsHidden` or `buildingsHidden_Show`.
    void showEyeTool(bool refresh = false);
    /// While `gameStats.gridView` is set: colours the tiles by their `gridView_` fields. Those that
    /// come into view later colour themselves.
    void setColours();
    /// When the grid view closes.
    void removeColours();
    /// Starts and shows, or stops and hides, the smoke of every building and every fire.
    void startStopEmitters(bool on);
    /// Lets them run again, as far as the detail and the grid view allow. Their size follows the
    /// zoom without this.
    void refreshEmitters();

    /// While a still covers the map for a visit: lets go of the building pictures, the street
    /// furniture and the ground sheets, which fill again on demand. The road and path pieces,
    /// which every city shares, stay until the world is cleared.
    void releaseCaches();

private:
    friend class Culling;
    friend class TileView;

    void clearWorld() override;
    void drawBackground(const Building& tile) override;
    void drawGraphic(const Building& tile) override;
    void removeGraphic(const Building& tile, int delayMs) override;
    void updateGraphic(const Building& tile) override;
    void preloadGraphic(const Building& tile) override;
    void unlock(const Building& tile) override;
    void preRender() override { culling.invalidate(); }

    TileView& viewOf(const Building& tile) { return tiles(tile.gridX, tile.gridY); }
    void resetTiles();

    Grid<TileView> tiles;
    /// The picture of each warning's bubble, from `Warning::Road` on, found by name at its first
    /// showing: hundreds of warned buildings may come into view in a pan.
    std::array<std::optional<BubbleLook>, 6> bubbles;
    Shading shading;
    Culling culling;
    Scope scope;
};

}  // namespace varnholt
