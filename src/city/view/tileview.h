#pragma once

#include "city/model/building.h"
#include "platform/display/fwd.h"

#include <vector>

namespace varnholt {

class CityView;
struct Effect;
struct KindLook;

enum class Burst { Build, Destroy };

/// A warning's bubble, as `Kit::getImage` shows it.
struct BubbleLook {
    PicturePtr picture;
    /// None for the placeholder of a missing picture, which keeps its own.
    std::optional<Vec2> size;
};

/// The picture of a warning's bubble; not for `Warning::None`.
const char* bubbleImageName(Warning warning);

/// The pictures of one tile; get it from `CityView::tile`. A tile is drawn when it first comes near
/// the screen, so any handle here may be empty.
class TileView {
public:
    Handle<Image> waterGraphic;
    Handle<Image> landGraphic;
    Handle<Image> roadGraphic;
    Handle<Image> pathGraphic;
    /// The street lights and props beside a road or a path.
    Handle<Image> streetLightGraphic;

    /// All of the building, with its origin at the tile's centre and an x scale of -1 if mirrored.
    Handle<Group> buildingGraphic;
    Handle<Image> buildingImage;
    /// Sends its touches to `CityView::buildingOnTouch`, also while it has the focus.
    Handle<Rect> touchRect;
    /// The warning bubble.
    Handle<Group> overlayGraphic;
    std::vector<Handle<Sprite>> buildingAnimations;
    Handle<Emitter> emitter;
    /// The smoke and the flames of a burning building.
    std::vector<Handle<Emitter>> emitterGroup;

    Handle<Image> eyeToolGraphic;
    Handle<Image> eyeToolUpgradeLevelGraphic;
    Handle<Group> graphGraphic;

    // The grid view writes these two, and then calls `CityView::setColours`.
    std::optional<Colour> gridView_Colour;
    double gridView_Value = 0;

    /// It is near the screen, and its pictures are in the drawn layers.
    bool isVisible() const { return shown; }
    /// Its building, if it has one, has been drawn.
    bool isDrawn() const { return isBuildingDrawn; }

    /// Has ground, water, road, path and props drawn anew before they are next seen or asked for,
    /// so that it costs nothing to call it often.
    void drawBackground();
    /// Draws the building anew and gives its picture; nothing on an empty tile.
    Handle<Image> drawGraphic();
    /// With a delay the old picture stays that long, whatever is drawn meanwhile.
    void removeGraphic(int delayMs = 0);
    /// Brings the warning bubble and the greying up to date.
    void updateGraphic();

    /// Gives the building the look that `buildingsHidden` and `buildingsHidden_Show` ask for.
    void showEyeTool(bool refresh = false);
    /// A burst of dust over each cell of the footprint. Call it while the building is there.
    void animate(Burst kind);
    /// Showing a tile that `isOnFire` does this by itself.
    void startFire();
    /// Lets the flames die down and the colour come back. The caller clears `isOnFire`.
    void putOutFire();

private:
    friend class CityView;
    friend class Culling;

    Building& building() const;
    bool isDarkened() const;

    void refreshBackground();
    void removeBackground();
    void drawRoad(const Building& tile);
    void drawPath(const Building& tile, double shade);
    void drawProps(int joinIndex, const Building& tile);
    void unlock();

    void makeGraphic();
    void addTouchRect(KindLook& look, const BuildingId& id);
    void addBubble(const BubbleLook& bubble);
    void updateGreying(bool isWarned);
    std::vector<Handle<Shape>> paintedParts() const;

    /// With `inDepthOrder` off the pictures go on top of the drawn layers.
    void show(bool inDepthOrder = true);
    void hide();
    void moveBackground(bool inDepthOrder);
    void showBuilding(bool inDepthOrder);
    void runEmitters();
    void dressForWholeMap();

    void showFootprint();
    void removeFootprint();
    void dressParts(double alpha, const Effect& effect);
    void drawHeatMap();
    void colourParts(const Effect& ground, const Effect& standing);
    void setColour();
    void removeColour();

    CityView* view = nullptr;
    GridPoint at;
    bool shown = false;
    bool isBackgroundDrawn = false;
    bool isBuildingDrawn = false;
    bool isGrayed = false;
};

}  // namespace varnholt
