#pragma once

#include "scenes/level/tools/tool.h"

#include <optional>

namespace varnholt {

class ToolBar;

/// A tool that changes tiles at once, and keeps the changes at its tick or undoes them at its
/// cross.
class EditingTool : public Tool {
public:
    void onMapTap(GridPoint at) final;
    void cancelTool() final;

protected:
    /// The traffic that would be run over by the edits, and stands still meanwhile.
    enum class Traffic { None, Land, Water };

    EditingTool(Workbench& bench, Traffic traffic);

    /// A tap on an unlocked tile.
    virtual void editTile(GridPoint at) = 0;
    /// The second tap in block mode. False when the block is too large.
    virtual bool editBlock(GridPoint /*anchor*/, GridPoint /*corner*/) { return true; }
    /// The changes in the undo cache are kept: count them, and whatever else follows.
    virtual void keepChanges() = 0;

    void addBlockModeSwitch();
    /// For the tools whose changes the simulation must see: adds the new tiles to `total`.
    void countAndRecalculate(double& total);

    ToolBar& bar;
    /// The tile of the last tap, unless that one ended a block.
    std::optional<GridPoint> lastGrid;

private:
    void confirmTool();
    void leave();

    const Traffic traffic;
    bool hasBlockMode = false;
};

}  // namespace varnholt
