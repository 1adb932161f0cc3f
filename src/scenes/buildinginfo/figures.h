#pragma once

#include "scenes/shared/wording.h"

#include <optional>
#include <vector>

namespace varnholt {

struct Building;

// What the pages say about one placed building, apart from how they are drawn.

/// The rows of the statistics page.
Facts getStatistics(const City& city, const Building& tile);

/// "ready in ..." for a building whose yield clock lies ahead of the game's.
std::optional<std::string> getReadyText(const City& city, const Building& tile);

/// What one factor adds to a building's residents, or else to its jobs.
struct BonusRow {
    std::string name;
    double value = 0;
    double percent = 0;
    std::string message;
    bool lacksCoverage = false;
};

/// Ecology and the six services; nothing while the building has just its base figures.
std::vector<BonusRow> getBonusRows(const City& city, const Building& tile);

}  // namespace varnholt
