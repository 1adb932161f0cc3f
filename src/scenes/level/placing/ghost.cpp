#include "scenes/level/placing/ghost.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "scenes/level/tools/workbench.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr Colour allowed{0, 0.8, 0};
constexpr Colour refused{0.8, 0, 0};
/// A click that wobbles less than this leaves the ghost where it is.
constexpr double dragThreshold = 5;
/// The ring around the footprint at which buildings are no longer faded.
constexpr int fadeReach = 6;

/// How many columns, and how many rows, a tile lies outside an area.
GridPoint distanceFrom(const TileArea& area, GridPoint at) {
    return {std::max({area.xMin - at.x, at.x - area.xMax, 0}),
            std::max({area.yMin - at.y, at.y - area.yMax, 0})};
}

/// The footprint is solid, and the two rings around it fade, most at their corners.
double gridAlpha(GridPoint distance) {
    const bool isCorner = distance.x == distance.y;
    switch (std::max(distance.x, distance.y)) {
    case 0:
        return 1;
    case 1:
        return isCorner ? 0.5 : 0.75;
    default:
        return isCorner ? 0.25 : 0.375;
    }
}

}  // namespace

Ghost::Ghost(Display& display, Workbench& bench, const Placement& placement, const Site& site)
    : MapPopup(display, bench), placement(placement), shown(site), grid(addGroup()),
      arrows(getMoveArrows(level.kit.assetsManager, *this, placement.building.size(), allowed)),
      outline(addOutline(level, *this, placement.building, site.isMirrored)) {
    addTouchAreas();
    moveTo(site.at);
    keepClearOf(placement.building.spec().height);
    addBorder();
}

void Ghost::addTouchAreas() {
    const Box picture = outline.image->bounds();
    const auto pixels =
        ui::addTouchArea(*outline.group, picture.centre(), {picture.width, picture.height});
    pixels->setMask(level.cityView.images.textureBuffer.getMask(placement.building.name()),
                    pixels->box());

    // Green alone does not stand out on grass, and a fence would be hard to hit without its ground.
    const double w = placement.building.size() * _tileW / 2;
    const double h = placement.building.size() * _tileH / 2;
    const auto ground = outline.group->addPolygon(
        {0, _tileH / 2 - h}, {{-w, 0}, {0, -h}, {w, 0}, {0, h}}, ui::white.withAlpha(0.15));
    ground->setStroke(2, ui::white.withAlpha(0.8));
    ground->toBack();

    outline.group->onTouch([this](const TouchEvent& event) { return onDrag(event); });
}

void Ghost::grab() {
    Input& input = display().input();
    input.setFocus(outline.group);
    isHeld = level.interaction.touchHasSelection = input.focusOf(0) == outline.group;
    hasMoved = false;
}

bool Ghost::onDrag(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began && !isHeld)
        grab();
    if (!isHeld)
        return false;

    if (event.phase == TouchPhase::Moved) {
        hasMoved = hasMoved || (event.position() - event.start()).length() > dragThreshold;
        if (hasMoved)
            jumpTo(level.cityView.screenXYToGrid(event.position()));
    } else if (event.isOver()) {
        isHeld = level.interaction.touchHasSelection = false;
        display().input().releaseFocus();
    }
    return true;
}

void Ghost::jumpTo(GridPoint tile) {
    const int size = placement.building.size();
    const GridPoint anchor{mclamp(tile.x, size, _maxTilesX), mclamp(tile.y, size, _maxTilesY)};
    if (anchor == shown.at)
        return;
    shown.at = anchor;
    moveTo(anchor);
    addBorder();
    showSurroundings();
}

void Ghost::mirror() {
    shown.isMirrored = !shown.isMirrored;
    outline.group->xScale = shown.isMirrored ? -1 : 1;
    showSurroundings();
}

void Ghost::setYesButton(Handle<Image> button) {
    yesButton = std::move(button);
    addBorder();
}

Colour Ghost::colour() const {
    return fits ? allowed : refused;
}

void Ghost::addBorder() {
    fits = canPlace(level.city, shown.at.x, shown.at.y, placement);
    outline.border->fill = fits ? allowed : Colour{0.4, 0, 0};
    outline.image->effect = fits ? Effect{} : effects::colourise({0.5, 0, 0});
    for (const Handle<Node>& arrow : arrows->children())
        arrow.as<Image>()->fill = colour();
    if (yesButton)
        yesButton->effect = fits ? Effect{} : effects::grayscale();
}

void Ghost::showSurroundings() {
    if (level.gameStats.buildingsHidden || level.gameStats.firstLoad)
        return;
    drawGrid();
    fadeNeighbours();
}

void Ghost::drawGrid() {
    grid->clear();
    const TileArea area = footprint(shown.at.x, shown.at.y, placement.building.size());
    for (const GridPoint at : area.widened(2).clipped()) {
        const auto diamond = level.kit.getImage(
            *grid, "grid", gridToScreenXY(at.x, at.y) - position(), Vec2{_tileW, _tileH});
        pullIntoDiamond(*diamond);
        diamond->setScale(1.02);
        diamond->fill = colour().withAlpha(gridAlpha(distanceFrom(area, at)));
    }
}

void Ghost::fadeNeighbours() {
    restoreMap();
    const TileArea area = footprint(shown.at.x, shown.at.y, placement.building.size());
    for (const GridPoint at : area.widened(fadeReach).clipped()) {
        const TileStats& cell = level.city.tileStats(at);
        if (!cell.isBuilding || cell.isLocked)
            continue;
        const GridPoint distance = distanceFrom(area, at);
        const double ring = std::max(distance.x, distance.y);
        const double faded = std::max(ring / fadeReach, 0.4);
        const auto& graphic = level.cityView.tile(cell.buildingX, cell.buildingY).buildingGraphic;
        if (graphic && faded < graphic->alpha) {
            buildingsHidden.push_back({graphic, graphic->alpha});
            graphic->alpha = faded;
        }
    }
}

void Ghost::restoreMap() {
    // From the last, since a building is listed again for each nearer tile of it.
    for (; !buildingsHidden.empty(); buildingsHidden.pop_back())
        buildingsHidden.back().buildingGraphic->alpha = buildingsHidden.back().alpha;
}

}  // namespace varnholt
