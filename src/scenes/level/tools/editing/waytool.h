#pragma once

#include "scenes/level/tools/editing/editingtool.h"
#include "scenes/level/tools/rules/ways.h"

namespace varnholt {

/// Lays roads or paths. Each new tile shows a guide, and a tap on that lays the whole line.
class WayTool : public EditingTool {
public:
    WayTool(Workbench& bench, Way way);

private:
    void editTile(GridPoint at) override;
    void keepChanges() override;
    void showRoadGuide(GridPoint from);

    const Way way;
};

}  // namespace varnholt
