/*
 * Turns values into a bar chart. A round scale is chosen first, its divisions become the labels,
 * each value becomes a share of the scale's maximum, and `plotBars` draws the result. `plotBars`
 * sees only shares, slots and labels, so a chart with a fixed scale can use it too. Positions are
 * relative to the chart's own group and y grows downwards, so bars stand on `plot.bottom()`.
 */
#include "utils/ui/charts/bargraph.h"

#include "utils/helpers.h"
#include "utils/ui/look.h"

#include <algorithm>
#include <cmath>

namespace varnholt::ui {

namespace {

constexpr double plotShift = 10;
constexpr double labelSize = 14;
constexpr double labelWidth = 100;
constexpr double labelHeight = 20;
constexpr Colour axisColour = Colour::grey(0.5);

struct ScaleStep {
    /// In hundredths of the power of ten at or above the largest value.
    int hundredths;
    int divisions;
};
// Must ascend, because `scaleFor` takes the first that fits, and must end at 100, the power of ten
// itself. Nothing up to 10 is needed, since the largest value lies above a tenth of that power.
constexpr ScaleStep scaleSteps[] = {{12, 6}, {15, 5}, {20, 4}, {25, 5}, {40, 4},
                                    {50, 5}, {60, 6}, {80, 4}, {100, 5}};

struct LabelUnit {
    double above;
    double unit;
    const char* suffix;
};
// Must descend, because the first limit below the value wins. Thousands are shortened only above
// 100,000, so 100,000 itself is written out.
constexpr LabelUnit labelUnits[] = {
    {1e12, 1e12, "t"}, {1e9, 1e9, "b"}, {1e6, 1e6, "m"}, {1e5, 1e3, "k"}};

void addBars(Group& chart, const Box& plot, std::span<const ChartBar> bars, double slot,
             double gap) {
    // The origin lies on the plot's bottom left corner, so that scaling the group in y makes the
    // bars grow up from the axis.
    const auto all = chart.addGroup({plot.x, plot.bottom()});
    double right = 0;
    for (const ChartBar& bar : bars) {
        // Advanced before the test below, so that a bar without height still takes up its slot.
        right += slot;
        // Negated so that a NaN share is skipped as well.
        if (!(bar.share > 0))
            continue;
        const Vec2 size{slot - gap, bar.share * plot.height};
        // Anchored at its bottom right corner, which leaves the gap on the left of the bar.
        all->addRect({right, 0}, size, bar.fill)->setAnchor(1, 1);
    }
    all->yScale = 0;
    all->to({.time = 500ms, .yScale = 1});
}

void addDivisions(const Kit& kit, Group& chart, const Box& plot,
                  std::span<const std::string> labels, double gap) {
    // Starts at 1, so the zero line gets no label. Without labels the loop never runs, and nothing
    // is divided by 0.
    for (std::size_t division = 1; division <= labels.size(); ++division) {
        // With 4 labels on a plot 200 high, division 1 lies 50 above the bottom and division 4 on
        // the top edge.
        const double y = plot.bottom() - static_cast<double>(division) * plot.height /
                                             static_cast<double>(labels.size());
        if (division < labels.size())
            chart.addRect({plot.centre().x, y}, {plot.width, 1}, white.withAlpha(0.5));
        // Its box, 20 high, hangs from the line.
        kit.addLabel(chart, {plot.x - 15 + gap / 2, y + labelHeight / 2}, labels[division - 1],
                     labelSize, white, {.width = labelWidth, .align = Align::Right});
    }
}

void addCaptions(const Kit& kit, Group& chart, const Box& plot,
                 std::span<const std::string> captions) {
    // Five captions on a width of 400 stand 100 apart. The lower limit of 1 keeps a single caption
    // from dividing by 0.
    const double pitch = plot.width / std::max(static_cast<double>(captions.size()) - 1, 1.0);
    for (std::size_t index = 0; index < captions.size(); ++index) {
        const double x = plot.x + static_cast<double>(index) * pitch;
        // The outer captions run inwards from their ticks, so they stay within the plot's width. A
        // single caption counts as the first.
        const Align align = index == 0                     ? Align::Left
                            : index + 1 == captions.size() ? Align::Right
                                                           : Align::Centre;
        chart.addRect({x, plot.bottom() + 2}, {1, 5}, axisColour);
        // At 0.6 of the pitch, the first caption ends at 0.6 and a centred neighbour begins at
        // 0.7, so they cannot touch.
        kit.addLabel(chart, {x, plot.bottom() + 14}, captions[index], 12, _uiColour2,
                     {.width = pitch * 0.6, .align = align});
    }
}

}  // namespace

Handle<Group> plotBars(const Kit& kit, Group& parent, const BarChartOptions& options,
                       std::span<const ChartBar> bars, std::size_t slots,
                       std::span<const std::string> labels) {
    const Vec2 size = options.size - Vec2{2 * options.margin, 2 * options.margin};
    // A chart of 500 by 300 with a margin of 50 gets a plot of 400 by 200, from -190 to 210 across
    // and from -100 to 100 down.
    const Box plot{plotShift - size.x / 2, -size.y / 2, size.x, size.y};
    const auto chart = parent.addGroup(options.centre);
    if (slots > 0)
        addBars(*chart, plot, bars, plot.width / static_cast<double>(slots), options.gap);
    addDivisions(kit, *chart, plot, labels, options.gap);
    addCaptions(kit, *chart, plot, options.captions);
    // The axes come after the bars, so that they are drawn over the bars' edges.
    chart->addRect({plot.x, 0}, {1, plot.height}, axisColour);
    chart->addRect({plot.centre().x, plot.bottom()}, {plot.width, 1}, axisColour);
    return chart;
}

namespace bargraph {

ChartScale scaleFor(std::span<const double> values) {
    // Starting at 0 leaves negative values out of the scale.
    double largest = 0;
    for (const double value : values)
        largest = std::max(largest, value);
    // The logarithm below needs a value above 0.
    if (largest <= 0)
        return {};
    // For 130 the power is 1000. The step 12 gives 120, which is too small, and 15 gives 150 in 5
    // divisions of 30.
    const double power = std::pow(10.0, std::ceil(std::log10(largest)));
    for (const ScaleStep& step : scaleSteps)
        if (const double maximum = step.hundredths * power / 100; largest <= maximum)
            return {maximum, step.divisions};
    // Reached when rounding in the logarithm leaves the largest value a hair above the power. The
    // divisions then keep their default of 5.
    return {power};
}

std::string scaleLabel(double value) {
    for (const LabelUnit& form : labelUnits) {
        if (value <= form.above)
            continue;
        // Rounding to tenths before splitting lets a carry reach the whole part: 1,960,000 gives
        // 20 tenths and so "2m", while 2,500,000 gives 25 and "2.5m".
        const double tenths = roundHalfUp(value / form.unit * 10);
        const double decimal = std::fmod(tenths, 10);
        return withSeparators(tenths / 10) + (decimal > 0 ? "." + numberText(decimal) : "") +
               form.suffix;
    }
    return value < 1 ? "" : withSeparators(value);
}

Handle<Group> newBarChart(const Kit& kit, Group& parent, const BarChartOptions& options,
                          std::span<const double> values, Colour colour) {
    const ChartScale scale = scaleFor(values);
    std::vector<std::string> labels;
    for (int division = 1; division <= scale.divisions; ++division)
        labels.push_back(scaleLabel(division * scale.maximum / scale.divisions));

    const Paint shades = getGradientFill(colour);
    std::vector<ChartBar> bars;
    // The test also prevents a division by 0, as the maximum is 0 only when no value is above 0.
    for (const double value : values)
        bars.push_back(
            {value > 0 ? value / scale.maximum : 0, Paint::gradient(shades.to, shades.from)});
    return plotBars(kit, parent, options, bars, bars.size(), labels);
}

}  // namespace bargraph

}  // namespace varnholt::ui
