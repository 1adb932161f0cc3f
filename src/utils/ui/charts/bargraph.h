#pragma once

#include "utils/ui/kit.h"

#include <span>
#include <string>
#include <vector>

namespace varnholt::ui {

struct BarChartOptions {
    Vec2 centre;
    Vec2 size;
    /// Around the plot, which lies 10 to the right of the centre. The labels stand left of it.
    double margin = 50;
    /// Left of every bar.
    double gap = 10;
    /// Spread evenly under the plot, from its left end to its right end.
    std::vector<std::string> captions;
};

/// The vertical axis, from 0 to a round number.
struct ChartScale {
    double maximum = 0;
    int divisions = 5;

    friend bool operator==(const ChartScale&, const ChartScale&) = default;
};

struct ChartBar {
    /// 1 reaches the top of the plot.
    double share = 0;
    Paint fill;
};

/// Draws the plot that the bar charts share: the bars from the left in `slots` equal slots, and
/// one division for each label, the lowest first.
Handle<Group> plotBars(const Kit& kit, Group& parent, const BarChartOptions& options,
                       std::span<const ChartBar> bars, std::size_t slots,
                       std::span<const std::string> labels);

namespace bargraph {

/// The least round scale that holds all values. Its maximum is 0 when none is above 0.
ChartScale scaleFor(std::span<const double> values);
/// "5,000", "120k", "2.5m"; empty below 1.
std::string scaleLabel(double value);

Handle<Group> newBarChart(const Kit& kit, Group& parent, const BarChartOptions& options,
                          std::span<const double> values, Colour colour);

}  // namespace bargraph

}  // namespace varnholt::ui
