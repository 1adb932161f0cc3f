/*
 * Draws happiness ratios as bars on a fixed scale, each coloured by its own value, through the
 * shared `plotBars`.
 */
#include "utils/ui/charts/happinessgraph.h"

#include "core/record/history.h"
#include "utils/helpers.h"

#include <algorithm>

namespace varnholt::ui::happinessgraph {

Colour colourOf(double happiness) {
    // At 1.05 red is 0.5. Both formulas give {1, 0.8, 0} at 1, so the colour does not jump there.
    if (happiness >= 1)
        return {std::max((1.1 - happiness) * 10, 0.0), 0.8, 0};
    return {1, std::max(0.8 - (1 - happiness) * 10, 0.0), 0};
}

Handle<Group> newBarChart(const Kit& kit, Group& parent, const BarChartOptions& options,
                          std::span<const double> values) {
    const std::string labels[] = {"30%", "60%", "90%", "120%", "150%"};
    std::vector<ChartBar> bars;
    for (const double value : values)
        bars.push_back(
            {value / mostHappiness, getGradientFill(colourOf(value), Paint::Direction::Down)});
    // The slot count is fixed, so fewer values leave the right side empty.
    return plotBars(kit, parent, options, bars, 2 * historyDays - 1, labels);
}

}  // namespace varnholt::ui::happinessgraph
