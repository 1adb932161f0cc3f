#pragma once

#include "scenes/level/tools/editing/editingtool.h"

namespace varnholt {

/// Digs and fills rivers.
class WaterTool : public EditingTool {
public:
    explicit WaterTool(Workbench& bench);

private:
    void editTile(GridPoint at) override;
    bool editBlock(GridPoint anchor, GridPoint corner) override;
    void keepChanges() override;
};

/// Paints the ground that is chosen on its palette.
class TextureTool : public EditingTool {
public:
    explicit TextureTool(Workbench& bench);

private:
    void editTile(GridPoint at) override;
    bool editBlock(GridPoint anchor, GridPoint corner) override;
    void keepChanges() override;
    int groundType() const;
};

}  // namespace varnholt
