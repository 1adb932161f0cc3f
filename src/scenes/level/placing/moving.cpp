/*
 * Moves a building that already stands: its graphic is hidden, a ghost takes its place, and the
 * city changes only on the tick. Cancelling therefore needs no more than to show the graphic
 * again. Storing is a cancel as well, followed by the warehouse tool on the same tile.
 */
#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "scenes/level/placing/ghosttool.h"
#include "scenes/level/placing/placing.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/marking.h"
#include "scenes/level/tools/workbench.h"
#include "utils/sfx.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"
#include "utils/warehouse.h"

namespace varnholt {

namespace {

/// A building on its way to another place. It stays on its tile, unseen, until that is confirmed.
class Moving : public GhostTool {
public:
    Moving(Workbench& bench, const Building& tile)
        : GhostTool(bench, {.building = tile.building, .start = GridPoint{tile.gridX, tile.gridY}},
                    {{tile.gridX, tile.gridY}, tile.mirrorBuilding}),
          start{tile.gridX, tile.gridY} {
        showOriginal(false);
        // Below `warehouseLevel` the null action makes `addMoveOverlay` leave out the warehouse
        // button and use its narrower layout.
        const bool canStore = level.gameStats.level >= warehouseLevel;
        addMoveOverlay(canStore ? Action([this] { store(); }) : nullptr);
        addRecentreButton();
        if (level.gameStats.showAoE)
            showService(tile, start, false);
    }

    // The button hangs in the screen's own group and not in the ghost, so it has to be removed
    // separately.
    ~Moving() override { recentreButton.remove(); }

private:
    void addRecentreButton() {
        recentreButton = addIcon(*level.layers.uiDisplayGroup, Icon::Recentre);
        const auto layOut = [this] {
            const Screen screen = level.kit.screen();
            recentreButton->setPosition(
                {screen._originX + screen._w - 50, screen._originY + screen._h - 35});
        };
        layOut();
        scope.listen(level.display.resized, layOut);
        ui::whenTouchEnds(*recentreButton, [this] { recentre(); });
        recentreButton->alpha = 0;
        recentreButton->to({.time = 150ms, .alpha = 1});
    }

    // Works through alpha alone, so the building stays in the model. A tile without a graphic is
    // passed over.
    void showOriginal(bool isShown) const {
        if (const Handle<Group>& graphic = level.cityView.tile(start).buildingGraphic)
            graphic->alpha = isShown ? 1 : 0;
    }

    void confirm(const Site& site) override {
        leave();
        relocate(level.city, start, site);
        level.sfx.play(level.sfx.place);
        bench.reCalculateStats();
        bench.saveMapAfter(1s);
    }

    void onCancel() override { showOriginal(true); }

    // The view returns to the old tile only if the ghost is elsewhere, since the warehouse tool
    // starts there. Cancelling first makes the building visible again before it is marked.
    void store() {
        if (uiMoveObject->site().at != start)
            level.cityView.centreOn(start.x, start.y);
        cancelTool();
        bench.takeUp<Marking>(UiMode::Warehouse, start);
    }

    const GridPoint start;
    Handle<Image> recentreButton;
};

}  // namespace

void startMovingBuilding(Workbench& bench, GridPoint anchor) {
    bench.takeUp<Moving>(UiMode::Move, bench.level.city.buildings(anchor)).uiMoveObject->grab();
}

}  // namespace varnholt
