#pragma once

#include "utils/ui/charts/pielayout.h"
#include "utils/ui/kit.h"

namespace varnholt::ui::piechart {

struct PieChartOptions {
    /// The pie stands in its middle, and the labels stay inside it.
    Box room;
    double diameter = 225;
    SliceOptions slices;
};

/// Empty when all values are 0.
Handle<Group> newPieChart(const Kit& kit, Group& parent, const PieChartOptions& options,
                          std::vector<PieItem> items);

}  // namespace varnholt::ui::piechart
