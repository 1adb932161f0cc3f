#pragma once

#include "utils/ui/charts/bargraph.h"

namespace varnholt::ui::happinessgraph {

/// The top of the scale: 150 %.
inline constexpr double mostHappiness = 1.5;

/// Red below 0.92, yellow at 1 and green from 1.1 on.
Colour colourOf(double happiness);

/// Happiness ratios from the left, in slots for sixty days and the midpoints between them.
Handle<Group> newBarChart(const Kit& kit, Group& parent, const BarChartOptions& options,
                          std::span<const double> values);

}  // namespace varnholt::ui::happinessgraph
