/*
 * Places new buildings, from the search for a first site to payment and saving.
 * `startPlacingBuilding` finds a site and takes up a `Placing`; its `confirm` builds, announces,
 * and may call `startPlacingBuilding` again for the next copy, so a rapid-build chain is a row of
 * separate tools. Recalculating and saving wait until that chain ends, by cancel, lack of money or
 * lack of room.
 */
#include "scenes/level/placing/placing.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "core/server/dataserver.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/placing/ghosttool.h"
#include "scenes/level/tools/toolbar.h"
#include "scenes/level/tools/workbench.h"
#include "utils/sfx.h"
#include "utils/ui/dialog.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

namespace {

/// A new building, from the ghost to its payment.
class Placing : public GhostTool {
public:
    Placing(Workbench& bench, const Order& order, const Site& site, bool isRepeat)
        : GhostTool(bench, {.building = order.building}, site), order(order), isRepeat(isRepeat) {
        ToolBar& bar = bench.addToolBar();
        bar.addButton(ToolBar::Slot::No, Icon::Recentre, [this] { recentre(); });
        if (order.isPaid())
            bar.addPrice(priceText(level.language, order));
        addMoveOverlay();
        uiMoveObject->showSurroundings();
        showService({.building = order.building, .upgrade = order.upgrade()}, {}, true);
    }

private:
    void confirm(const Site& site) override {
        GameStats& stats = level.gameStats;
        // Counted before `leave`, which schedules the tutorial's next step.
        if (stats.firstLoad)
            ++stats.tutorialStep;
        leave();
        build(level.city, order, site);
        announce(site.at);

        // `Goes` leaves the saving to the copy that follows; the other two save from here, after 1
        // s or 2 s.
        switch (repeat(site.at)) {
        case Chain::None:
            bench.reCalculateStats();
            bench.saveMapAfter(1s);
            break;
        case Chain::Goes:
            break;
        case Chain::Ends:
            endChain();
            break;
        }
    }

    // Only a stored order skips the log, as nothing is bought with it. An empty receipt shows no
    // text over the tile.
    void announce(GridPoint at) {
        level.cityView.tile(at).animate(Burst::Build);
        level.ambientLife.buildingPlaced(at.x, at.y);
        level.sfx.play(level.sfx.build);
        if (const std::string receipt = receiptText(level.language, order); !receipt.empty())
            bench.animateText(at, receipt);
        if (!order.isStored())
            level.dataServer.logBuilding(order.building.name(), static_cast<double>(order.money),
                                         static_cast<double>(order.gold));
    }

    enum class Chain { None, Goes, Ends };

    /// Rapid build: offers the next copy at once, if there is to be one. Where no chain starts (a
    /// building of which there may be only one, or the tutorial), the building is saved like any
    /// other: nothing else would save it.
    Chain repeat(GridPoint built) {
        const GameStats& stats = level.gameStats;
        if (!stats.rapidBuild || stats.firstLoad || order.isStored() ||
            isSingularBuilding(order.building.name()))
            return Chain::None;
        // The order is made anew after the build, so it and `canAfford` see the city with the last
        // copy in it. If a first copy cannot be followed by a second, the answer is `Ends` and not
        // `None`, which saves it as a chain of one.
        const Order next = makeOrder(level.city, order.building);
        return canAfford(level.city, next) &&
                       startPlacingBuilding(bench, next, {.beside = built, .isRepeat = true})
                   ? Chain::Goes
                   : Chain::Ends;
    }

    /// The buildings of a rapid-build chain are recalculated and saved when it ends.
    void endChain() {
        bench.reCalculateStats();
        bench.saveMapAfter(2s);
    }

    // Cancelling a first copy has nothing to save, but a repeat follows copies that are not saved
    // yet, so the chain is closed here.
    void onCancel() override {
        if (isRepeat)
            endChain();
    }

    const Order order;
    const bool isRepeat;
};

void tellNoSpace(LevelContext& level, const BuildingSpec& spec) {
    const ui::Kit& kit = level.kit;
    // clang-format off
    ui::MessageOptions box{
        .title = kit.translate("no space"),
        .message = kit.translate("there is insufficient space to place your building.\n\nyou need to expand your city or make room for the building to continue.")};
    // clang-format on
    if (spec.nextToWater || spec.onWater || spec.onRoad) {
        // One special need replaces the title, checked in this order: near water, on water, on
        // road. The general message stays.
        box.title = spec.nextToWater ? kit.translate("must be placed near water")
                    : spec.onWater   ? kit.translate("must be placed on water")
                                     : kit.translate("must be placed on road");
        box.titleColour = {0.8, 0, 0};
    }
    ui::msgbox(kit, level.mapScene.sceneScope(), std::move(box));
}

std::optional<Site> findStart(LevelContext& level, BuildingId building, const PlacingStart& start) {
    const CityView& view = level.cityView;
    const GridPoint aim = start.beside.value_or(
        view.screenXYToGrid(start.dragPoint.value_or(level.kit.screen().centre())));
    // A dragged ghost starts under the finger without a search, so its anchor is kept high enough
    // for the footprint: a size of 3 at x = 1 starts at x = 3. Otherwise 1 will do, as `findSite`
    // still has to look for room.
    const int lowest = start.dragPoint ? building.size() : 1;
    const GridPoint near{mclamp(aim.x, lowest, _maxTilesX), mclamp(aim.y, lowest, _maxTilesY)};
    if (start.dragPoint)
        return Site{near};

    const std::optional<GridPoint> found = findSite(level.city, building, near);
    if (!found) {
        if (!start.isRepeat)
            tellNoSpace(level, building.spec());
        return std::nullopt;
    }
    view.centreOn(found->x, found->y);
    // Mirrored only beside a building that is mirrored itself; a search from the middle of the
    // screen starts unmirrored.
    return Site{*found, start.beside && level.city.buildings(near).mirrorBuilding};
}

}  // namespace

bool startPlacingBuilding(Workbench& bench, const Order& order, const PlacingStart& start) {
    // An unknown building skips the search and so fails without a message; the bars and the
    // tutorial come back just as they do when no room is found.
    const std::optional<Site> site =
        order.building.isKnown() ? findStart(bench.level, order.building, start) : std::nullopt;
    if (!site) {
        bench.level.hud.fadeBars(1);
        bench.showTutorialStepAfter(1ms);
        return false;
    }
    const Placing& placing = bench.takeUp<Placing>(UiMode::Building, order, *site, start.isRepeat);
    if (start.dragPoint)
        placing.uiMoveObject->grab();
    return true;
}

}  // namespace varnholt
