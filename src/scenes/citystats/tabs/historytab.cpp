/*
 * Charts the city's recorded daily history as bars. One tab shows a single series at a time and
 * lets a drop-down swap it; a separate page shows happiness in a graph of its own. Both take their
 * placement and day captions from the same helper, so a change there moves both. The swappable
 * chart lives in a group of its own, which is emptied before each redraw while the title and the
 * drop-down stay.
 */
#include "core/gamestats.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/citystats/tallies/overview.h"
#include "scenes/citystats/zones.h"
#include "utils/ui/charts/happinessgraph.h"
#include "utils/ui/toggle.h"

#include <limits>

namespace varnholt {

namespace {

struct ChartedSeries {
    std::string label;
    // Points at a member of `History` and not at data, so the series is looked up in the current
    // stats whenever it is drawn.
    DaySeries History::*series;
    Colour colour;
};

std::vector<ChartedSeries> chartedSeries(const ui::Kit& kit) {
    return {{kit.translate("residential"), &History::residential, residentialColour},
            {kit.translate("commercial"), &History::commercial, commercialColour},
            {kit.translate("industrial"), &History::industrial, industrialColour},
            {kit.translate("community"), &History::community, {0.8, 0.3, 0}},
            {kit.translate("pollution"), &History::pollution, {0.4, 0, 0}},
            {kit.translate("ecology"), &History::ecology, {0, 0.4, 0}},
            {kit.translate("total value"), &History::netWorth, {0.6, 0, 0.6}},
            {kit.translate("happiness"), &History::happiness, {0.8, 0.8, 0.8}},
            {kit.translate("income"), &History::income, {0, 0.8, 0.8}}};
}

/// The chart under a tab's top line, with the days along its foot.
ui::BarChartOptions daysChart(const StatsPage& page) {
    constexpr int daysPerCaption = 15;
    // The box's centre lies 22 right of the body's middle (62 - 80 / 2) and 18 below it (58 - 80 /
    // 2). The chart's width is taken from the screen, so the box decides the centre and the
    // height.
    const Box& body = page.body;
    // Right of the middle, so that the widest figures of the scale stay inside the tab.
    const Box box{body.x + 62, body.y + 58, body.width - 80, body.height - 80};
    ui::BarChartOptions options{.centre = box.centre(),
                                .size = {page.kit.screen()._w - 120, box.height},
                                .margin = 10,
                                .gap = 1};
    // Captions run from the oldest day to today. With 60 days of history they read 60, 45, 30, 15
    // and then "today", because the loop stops before 0.
    for (int days = historyDays; days > 0; days -= daysPerCaption)
        options.captions.push_back(page.kit.translate("<> days", days));
    options.captions.push_back(page.kit.translate("today"));
    return options;
}

void drawSeries(const StatsPage& page, Group& holder, const ChartedSeries& charted) {
    const DaySeries& series = page.game.gameStats.lastThirtyDays.*charted.series;
    // Without this, the new bars would be added on top of the previous series.
    holder.clear();
    ui::bargraph::newBarChart(page.kit, holder, daysChart(page),
                              chartValues(series, std::numeric_limits<double>::max()),
                              charted.colour);
}

}  // namespace

void draw60DaysTab(const StatsPage& page, Group& group) {
    const ui::Kit& kit = page.kit;
    const double topLineY = page.body.y + 32;
    kit.addLabel(group, {page.body.centre().x, topLineY},
                 kit.translate("change over the past 60 days"), 18, _uiColour2, {.width = 420});

    const auto holder = group.addGroup();
    const std::vector<ChartedSeries> all = chartedSeries(kit);
    drawSeries(page, *holder, all.front());

    ui::DropDownOptions list{.position = {page.body.right() - 128, topLineY}};
    for (const ChartedSeries& charted : all)
        list.choices.push_back({charted.label});
    // The index refers to `all`, so the choices have to be added in that same order. The list is
    // copied into the callback because it is used after this function has returned, and the chosen
    // entry is copied again for the delayed redraw.
    list.onChoose = [&page, holder, all](std::size_t index) {
        holder->scope().after(
            200ms, [&page, holder, charted = all[index]] { drawSeries(page, *holder, charted); });
    };
    ui::newDropDown(kit, group, std::move(list));
}

void drawHappinessGraph(const StatsPage& page, Group& group) {
    page.addHeading(group, page.kit.translate("happiness"));
    ui::happinessgraph::newBarChart(page.kit, group, daysChart(page),
                                    chartValues(page.game.gameStats.lastThirtyDays.rt_happiness,
                                                ui::happinessgraph::mostHappiness));
}

}  // namespace varnholt
