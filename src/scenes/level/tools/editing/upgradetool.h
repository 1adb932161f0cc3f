#pragma once

#include "platform/display/handle.h"
#include "scenes/level/tools/editing/editingtool.h"
#include "scenes/level/tools/rules/ways.h"

namespace varnholt {

/// Lines roads or paths with the props that are chosen on its palette.
class UpgradeTool : public EditingTool {
public:
    UpgradeTool(Workbench& bench, Way way);

private:
    void editTile(GridPoint at) override;
    bool editBlock(GridPoint anchor, GridPoint corner) override;
    /// Props are only for show.
    void keepChanges() override {}

    int propLevel() const;
    void drawProp(Group& entry, int propLevel) const;
    void select(int propLevel);
    void askToUpgradeAll();
    void upgradeAll();

    const Way way;
    Handle<Image> upgradeAllButton;
};

}  // namespace varnholt
