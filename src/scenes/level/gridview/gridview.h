#pragma once

namespace varnholt {

struct LevelContext;

/// Opens the grid view, which shows the city as one of fourteen data maps until its cross closes
/// it. It also acts during a visit, and hides whichever bars are up.
void onGridViewButtonPress(LevelContext& level);

}  // namespace varnholt
