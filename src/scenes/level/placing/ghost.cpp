#include "scenes/level/placing/ghost.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "scenes/level/tools/workbench.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr Colour allowed{0, 0.8, 0};
constexpr Colour refused{0.8, 0, 0};
/// Darker than the grid's red, which lies under them.
constexpr Colour refusedArrows{0.6, 0, 0};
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

    // A fence or a sapling would be hard to hit without its ground. The grid shows the ground.
    const double w = placement.building.size() * _tileW / 2;
    const double h = placement.building.size() * _tileH / 2;
    const auto ground =
        outline.group->addPolygon({0, _tileH / 2 - h}, {{-w, 0}, {0, -h}, {w, 0}, {0, h}});
    ground->isVisible = false;
    ground->isHitTestable = true;

    outline.group->onTouch([this](const TouchEvent& event) { return onDrag(event); });
}

void Ghost::grab() {
    Input& input = display().input();
    input.setFocus(outline.group);
    isHeld = level.interaction.touchHasSelection = input.focusOf(0) == outline.group;
}

bool Ghost::onDrag(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began && !isHeld)
        grab();
    if (!isHeld)
        return false;

    if (event.phase == TouchPhase::Moved) {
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
        arrow.as<Image>()->fill = fits ? allowed : refusedArrows;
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
    // Each building takes the opacity of the nearest ring in which a cell of it counts, be that
    // above or below what it had. The ghost's own anchor cell does not count.
    const TileArea area = footprint(shown.at.x, shown.at.y, placement.building.size());
    struct Nearest {
        Handle<Group> graphic;
        int ring;
    };
    std::vector<Nearest> nearest;
    for (const GridPoint at : area.widened(fadeReach).clipped()) {
        const TileStats& cell = level.city.tileStats(at);
        if (!cell.isBuilding || cell.isLocked || at == shown.at)
            continue;
        const GridPoint distance = distanceFrom(area, at);
        const int ring = std::max(distance.x, distance.y);
        const auto& graphic = level.cityView.tile(cell.buildingX, cell.buildingY).buildingGraphic;
        if (!graphic)
            continue;
        const auto listed = std::ranges::find(nearest, graphic, &Nearest::graphic);
        if (listed == nearest.end())
            nearest.push_back({graphic, ring});
        else
            listed->ring = std::min(listed->ring, ring);
    }
    for (const auto& [graphic, ring] : nearest) {
        buildingsHidden.push_back({graphic, graphic->alpha});
        graphic->alpha = std::max(static_cast<double>(ring) / fadeReach, 0.4);
    }
}

void Ghost::restoreMap() {
    // Each building is listed once, with the opacity that it had before.
    for (; !buildingsHidden.empty(); buildingsHidden.pop_back())
        buildingsHidden.back().buildingGraphic->alpha = buildingsHidden.back().alpha;
}

}  // namespace varnholt
