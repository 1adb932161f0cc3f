/*
 * Lets the player mark one tile or a rectangle, shows in red what would go, and clears it when the
 * tick is pressed. Taps lead to select or deselect, which keep the selection, the marked tiles and
 * the box with its two buttons in step. After clearing, the city is rebuilt, the statistics are
 * worked out again and a save is scheduled.
 */
#include "scenes/level/tools/editing/bulldozer.h"

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "scenes/level/tools/rules/clearing.h"
#include "scenes/level/tools/rules/ground.h"
#include "scenes/level/tools/toolbar.h"
#include "scenes/level/tools/workbench.h"
#include "utils/sfx.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

namespace {

constexpr Colour doomed{0.6, 0, 0};

}  // namespace

Bulldozer::Bulldozer(Workbench& bench) : Tool(bench), box(bench.addPopup<MapPopup>()) {
    bench.addToolBar().addButton(ToolBar::Slot::No, Icon::Cross, [this] {
        cancelTool();
        level.mapSaver.saveMap(true);
    });
    yesButton = box->addButton(Icon::Tick, {-35, 40}, [this] { confirm(); });
    box->addButton(Icon::Cross, {35, 40}, [this] { deselect(); });
    box->isVisible = false;
}

void Bulldozer::onMapTap(GridPoint at) {
    if (level.city.isTileLocked(at.x, at.y))
        return bench.animateText(at, level.kit.translate("land is not unlocked yet"));

    box->moveTo(at);
    // True without a first corner and also for a second tap on that corner. So a tap after a
    // finished rectangle, or on the same tile again, only deselects.
    if (lastGrid.value_or(at) == at) {
        if (!selection.empty())
            return deselect();
        select(spanning(at, at));
        lastGrid = at;
    } else if (const TileArea area = spanning(*lastGrid, at); isTooLarge(area)) {
        // The first corner stays, so that a nearer second one can be tapped. The effect on the
        // tick also marks it as disabled, which confirm checks.
        highlightBulldozeArea(false);
        yesButton->effect = effects::colourise();
        bench.animateText(at, level.kit.translate("too many changes"));
    } else {
        select(area);
        lastGrid.reset();
    }
}

void Bulldozer::select(const TileArea& area) {
    // The old marks must be undone before the list is replaced, or their tint would stay on the
    // map.
    highlightBulldozeArea(false);
    selection = area;
    marked = tilesToBulldoze(level.city, area);
    highlightBulldozeArea(true);
    yesButton->effect = {};
    box->isVisible = true;
}

void Bulldozer::deselect() {
    highlightBulldozeArea(false);
    selection = {};
    lastGrid.reset();
    box->isVisible = false;
}

void Bulldozer::highlightBulldozeArea(bool on) {
    CityView& view = level.cityView;
    view.highlights.clear();
    for (const GridPoint at : marked) {
        if (on)
            view.highlights.add(at.x, at.y, doomed.withAlpha(0.6));
        const TileView& tile = view.tile(at);
        if (hasPlainTree(level.city.buildings(at)))
            addTint(tile.buildingImage, on ? Tint::Red : Tint::Clear);
        for (const Handle<Image>& picture : {tile.roadGraphic, tile.streetLightGraphic})
            if (picture)
                picture->effect = on ? effects::colouriseFlat(doomed) : Effect{};
    }
    // Switching off also empties the list, which is why confirm copies it before deselecting.
    if (!on)
        marked.clear();
}

void Bulldozer::confirm() {
    if (yesButton->effect)
        return;
    City& city = level.city;
    const TileArea area = selection;
    const std::vector<GridPoint> tiles = marked;
    deselect();

    std::vector<GridPoint> removable = tiles;
    // This shorter list decides whether there is anything to do and where dust rises; bulldoze is
    // still given all the marked tiles.
    std::erase_if(removable, [&](GridPoint at) { return !canBulldoze(city.buildings(at)); });
    if (removable.empty())
        return bench.animateText({(area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2},
                                 level.kit.translate("nothing selected"));

    // People and horses stay off until the roads have been rebuilt.
    level.ambientLife.disablePeople();
    level.ambientLife.disableHorses();
    raiseDust(removable);
    bulldoze(city, tiles, area);
    city.rebuildAfterEdit(true);
    level.ambientLife.enablePeople();
    level.ambientLife.enableHorses();
    level.sfx.play(level.sfx.remove);
    bench.reCalculateStats();
    bench.saveMapAfter(2s);
}

/// One tile after the other, so that the dust sweeps over the cleared land.
void Bulldozer::raiseDust(const std::vector<GridPoint>& tiles) {
    Millis delay{0};
    for (const GridPoint at : tiles) {
        // The third tile, for example, starts after 32ms. The waits belong to the map, so they do
        // not depend on the tool staying in hand.
        level.city.mapScope.after(
            delay, [&view = level.cityView, at] { view.tile(at).animate(Burst::Destroy); });
        delay += 16ms;
    }
}

void Bulldozer::cancelTool() {
    // Before leaving, so that no red marks stay behind on the map.
    deselect();
    bench.leaveTool();
}

}  // namespace varnholt
