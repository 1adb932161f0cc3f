/*
 * Sets props along roads or paths, by tile, by block or over the whole city at once. The chosen
 * level is held in gameStats: select writes it, and propLevel reads it back for each edit. The
 * button for the whole city is made only if some way lacks props when the tool opens, so select
 * checks the handle before it changes the button's look.
 */
#include "scenes/level/tools/editing/upgradetool.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/tools/editing/palette.h"
#include "scenes/level/tools/rules/ground.h"
#include "scenes/level/tools/toolbar.h"
#include "scenes/level/tools/workbench.h"
#include "utils/ui/dialog.h"
#include "utils/ui/look.h"

namespace varnholt {

UpgradeTool::UpgradeTool(Workbench& bench, Way way) : EditingTool(bench, Traffic::Land), way(way) {
    // The list gives the order on the palette, while the numbers themselves are stored as the
    // level and name the images: 15 shows treeprop15 for a road and pathprop15 for a path.
    addPalette(bar.strip(), {.values = {0, 1, 15, 13, 14, 12, 10, 8,  4,  5, 6,
                                        2, 3, 7,  9,  11, 16, 17, 18, 19, 20},
                             .selected = propLevel(),
                             .spacing = 44,
                             .draw = [this](Group& entry, int value) { drawProp(entry, value); },
                             .onSelect = [this](int value) { select(value); }});
    if (hasWayWithoutProps(level.city, way))
        upgradeAllButton =
            bar.addButton(ToolBar::Slot::UpgradeAll, Icon::Upgrade, [this] { askToUpgradeAll(); });
    // Comes after the button is made, so that a remembered level 0 greys it from the start.
    select(propLevel());
    addBlockModeSwitch();
    bench.showGrid();
    level.cityView.setBuildingTransparency(0.5);
}

int UpgradeTool::propLevel() const {
    return level.gameStats.lastRoadPathUpgradeSelected.value_or(1);
}

void UpgradeTool::drawProp(Group& entry, int propLevel) const {
    if (propLevel == 0)
        level.kit.getImage(entry, "nosign", {}, Vec2{36, 36});
    else
        level.kit.getImage(entry, (way == Way::Road ? "treeprop" : "pathprop") +
                                      std::to_string(propLevel));
}

void UpgradeTool::select(int propLevel) {
    level.gameStats.lastRoadPathUpgradeSelected = propLevel;
    // A block begun with the former level must not be closed with the new one.
    lastGrid.reset();
    if (upgradeAllButton)
        upgradeAllButton->effect = propLevel == 0 ? effects::grayscale() : Effect{};
}

void UpgradeTool::editTile(GridPoint at) {
    upgradeWays(level.city, way, spanning(at, at), propLevel());
}

bool UpgradeTool::editBlock(GridPoint anchor, GridPoint corner) {
    upgradeWays(level.city, way, spanning(anchor, corner), propLevel(), anchor);
    // A block has no size limit here, so the message about too many changes does not appear for
    // this tool.
    return true;
}

void UpgradeTool::askToUpgradeAll() {
    // The greyed button can still be tapped, so level 0 is turned away here.
    if (propLevel() == 0)
        return;
    if (level.gameStats.dontShowRoadUpgradeWarning.value_or(false))
        return upgradeAll();

    const ui::Kit& kit = level.kit;
    const auto onAnswer = [this](ui::YesNoAnswer answer) {
        if (!answer.isYes)
            return;
        // Reached only after a yes, so a no is not remembered and the question comes back at the
        // next tap.
        if (answer.remember)
            level.gameStats.dontShowRoadUpgradeWarning = true;
        level.messageBar.addMessage(level.kit.translate("calculating, please wait..."), 500ms);
        // The short wait gives the message a chance to appear before the calculation starts.
        bar.scope().after(100ms, [this] { upgradeAll(); });
    };
    const bool isRoad = way == Way::Road;
    ui::yesNoBox(kit, scope,
                 {.title = isRoad ? kit.translate("upgrade all your roads?")
                                  : kit.translate("upgrade all your paths?"),
                  .message = isRoad ? kit.translate("this will instantly upgrade all your roads")
                                    : kit.translate("this will instantly upgrade all your paths"),
                  .onAnswer = onAnswer,
                  .withRemember = true});
}

void UpgradeTool::upgradeAll() {
    upgradeAllWays(level.city, way, propLevel());
    upgradeAllButton->to({.time = 150ms, .alpha = 0, .removeAtEnd = true});
}

}  // namespace varnholt
