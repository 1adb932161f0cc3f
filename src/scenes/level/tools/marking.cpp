/*
 * Collects building anchors by taps and then deletes or stores them together; the UI mode at
 * construction decides which. The list of marked anchors is the record of the choice, and each
 * entry has a tint on its building that cancelTool clears again. The tick leads to store() or, by
 * way of askToDelete, to remove(). The deletion itself is a free function, which works from plain
 * anchors and needs no Marking.
 */
#include "scenes/level/tools/marking.h"

#include "city/model/city.h"
#include "core/console.h"
#include "core/server/dataserver.h"
#include "core/text.h"
#include "scenes/level/camera.h"
#include "scenes/level/tools/rules/clearing.h"
#include "scenes/level/tools/toolbar.h"
#include "scenes/level/tools/workbench.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/questions.h"
#include "utils/sfx.h"
#include "utils/ui/dialog.h"

namespace varnholt {

Marking::Marking(Workbench& bench, GridPoint first)
    : Tool(bench), isStoring(level.interaction.uiMode == UiMode::Warehouse) {
    ToolBar& bar = bench.addToolBar();
    bar.addButton(ToolBar::Slot::Yes, Icon::Tick, [this] { isStoring ? store() : askToDelete(); });
    bar.addButton(ToolBar::Slot::No, Icon::Cross, [this] { cancelTool(); });
    // The checks of onBuildingTouch are not made for this first building, so the caller must pass
    // one that may be marked. InfoBubble gives its delete button no action for an irreplaceable
    // building.
    toggleMark(first);
}

bool Marking::onBuildingTouch(GridPoint anchor, const TouchEvent& event) {
    if (!isTap(event))
        return false;
    // Irreplaceable buildings are barred from deletion only; the warehouse mode may take them.
    const bool mayGo = isStoring || !isIrreplaceable(level.city.buildings(anchor).building.name());
    if (mayGo && !level.city.isTileLocked(anchor.x, anchor.y))
        toggleMark(anchor);
    level.camera.resetTouch();
    // The tap counts as handled even if the building could not be marked.
    return true;
}

void Marking::toggleMark(GridPoint anchor) {
    // std::erase returns the number of entries removed, so one call both looks the anchor up and
    // unmarks it. This also keeps an anchor from standing in the list twice.
    if (std::erase(marked, anchor) > 0)
        return tint(anchor, Tint::Clear);
    marked.push_back(anchor);
    tint(anchor, isStoring ? Tint::Yellow : Tint::Red);
}

void Marking::tint(GridPoint anchor, Tint tint) const {
    addTint(level.cityView.tile(anchor).buildingImage, tint);
}

void Marking::cancelTool() {
    for (const GridPoint anchor : marked)
        tint(anchor, Tint::Clear);
    bench.leaveTool();
}

void Marking::askToDelete() {
    // Happens when the first building has been unmarked again.
    if (marked.empty())
        return;
    if (marked.size() == 1) {
        const BuildingSpec& spec = level.city.buildings(marked.front()).spec();
        // One building with a price in gold gets a question of its own, and one without gold goes
        // at once. Two or more share the question below, whatever they cost.
        if (spec.gold > 0)
            confirmRemoval(level, scope, spec, [this] { remove(); });
        else
            remove();
        return;
    }

    const ui::Kit& kit = level.kit;
    // clang-format off
    const std::string question = kit.translate("are you sure you want to permanently delete the <> selected buildings?\n\nthis action cannot be undone", marked.size());
    // clang-format on
    const auto onAnswer = [this](ui::YesNoAnswer answer) {
        if (answer.isYes)
            remove();
    };
    ui::yesNoBox(kit, scope,
                 {.title = kit.translate("confirm removal"),
                  .message = question,
                  .onAnswer = onAnswer,
                  .withWarning = true});
}

void Marking::remove() {
    deleteSelectedBuildings(bench, marked);
    bench.leaveTool();
}

void Marking::store() {
    const ui::Kit& kit = level.kit;
    // It is all or nothing: if the marked buildings do not all fit, none is stored. The marks
    // stay, so the player can unmark some and use the tick again.
    if (const int missing = countMissingSpaces(level.city, marked); missing > 0) {
        level.console.print("the warehouse lacks room for " + std::to_string(missing) + " kinds");
        const std::string need = missing == 1 ? kit.translate("you need 1 more space")
                                              : kit.translate("you need <> more spaces", missing);
        ui::msgbox(kit, scope,
                   {.title = kit.translate("warehouse"),
                    .message = kit.translate("you do not have enough space in your warehouse") +
                               "\n\n" + need});
        return;
    }

    for (const GridPoint at : marked) {
        // Up the building by half its side, not rounded to a whole tile.
        const double half = level.city.buildings(at).size() / 2.0;
        // For a building of size 2 anchored at 10, 10 the text starts at 9, 9. The texts come
        // before storeBuildings, as the size is read from the tile.
        level.cityView.animateText(at.x - half, at.y - half,
                                   kit.translate("added to your warehouse"));
    }
    const std::vector<std::string> ids = storeBuildings(level.city, marked);
    level.dataServer.logEvent("Added to warehouse (" + join(ids, ",") + ")");
    level.sfx.play(level.sfx.place);
    bench.reCalculateStats();
    bench.saveMapAfter(2s);
    bench.leaveTool();
}

void deleteSelectedBuildings(Workbench& bench, std::span<const GridPoint> anchors) {
    LevelContext& level = bench.level;
    for (const GridPoint at : anchors) {
        level.cityView.tile(at).animate(Burst::Destroy);
        // Only buildings with a price in gold are logged, with a minus before the name. This loop
        // must run before deleteBuildings, because it reads the name and the spec from the tile.
        if (const Building& tile = level.city.buildings(at); tile.spec().gold > 0)
            level.dataServer.logBuilding("-" + tile.building.name(), 0, 0);
    }
    deleteBuildings(level.city, anchors);
    level.sfx.play(level.sfx.remove);
    bench.reCalculateStats();
    bench.saveMapAfter(1s);
}

}  // namespace varnholt
