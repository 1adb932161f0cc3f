/*
 * Runs the shared course of a tool that edits tiles. The constructor puts up the tick and the
 * cross and halts the traffic, taps go to editTile or editBlock of the concrete tool, and both
 * buttons end in leave(), which starts the same traffic again. The tick first calls keepChanges,
 * while the cross redraws from the undo cache. lastGrid carries the anchor of a block from one tap
 * to the next.
 */
#include "scenes/level/tools/editing/editingtool.h"

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "core/gamestats.h"
#include "scenes/level/tools/toolbar.h"
#include "scenes/level/tools/workbench.h"
#include "utils/ui/kit.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

EditingTool::EditingTool(Workbench& bench, Traffic traffic)
    : Tool(bench), bar(bench.addToolBar()), traffic(traffic) {
    bar.addButton(ToolBar::Slot::Yes, Icon::Tick, [this] { confirmTool(); });
    bar.addButton(ToolBar::Slot::No, Icon::Cross, [this] { cancelTool(); });
    if (traffic == Traffic::Land) {
        level.ambientLife.disablePeople();
        level.ambientLife.disableHorses();
    } else if (traffic == Traffic::Water) {
        level.ambientLife.disableBoats();
        level.ambientLife.disableAnimals();
    }
}

void EditingTool::addBlockModeSwitch() {
    hasBlockMode = true;
    bar.addBlockModeSwitch([this] { lastGrid.reset(); });
}

void EditingTool::onMapTap(GridPoint at) {
    if (level.city.isTileLocked(at.x, at.y)) {
        bench.animateText(at, level.kit.translate("land is not unlocked yet"));
    } else if (!hasBlockMode || !level.gameStats.texturingMode || lastGrid.value_or(at) == at) {
        // value_or(at) makes an empty lastGrid equal to the tapped tile, so in texturing mode the
        // first tap edits its tile and becomes the anchor for the next.
        editTile(at);
        lastGrid = at;
    } else if (editBlock(*lastGrid, at)) {
        lastGrid.reset();
    } else {
        // lastGrid is kept, so a nearer corner can still be tapped for the same anchor.
        bench.animateText(at, level.kit.translate("too many changes"));
    }
}

void EditingTool::countAndRecalculate(double& total) {
    total += bench.undo.countAdded();
    level.city.rebuildAfterEdit(true);
    bench.reCalculateStats();
    // Once more, with the figures of the recalculation.
    bench.saveMapAfter(2s);
}

void EditingTool::confirmTool() {
    keepChanges();
    leave();
    level.mapSaver.saveMap(true);
}

void EditingTool::cancelTool() {
    bench.undo.redrawFromCache();
    leave();
}

void EditingTool::leave() {
    if (traffic == Traffic::Land) {
        level.ambientLife.enablePeople();
        level.ambientLife.enableHorses();
    } else if (traffic == Traffic::Water) {
        level.ambientLife.enableBoats();
        level.ambientLife.enableAnimals();
    }
    // The cross comes through here as well, so a cancelled edit also moves the tutorial on.
    if (level.gameStats.firstLoad)
        ++level.gameStats.tutorialStep;
    bench.showTutorialStepAfter(1s);
    bench.leaveTool();
}

}  // namespace varnholt
