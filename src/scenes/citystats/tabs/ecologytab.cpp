/*
 * Compares pollution with ecology per kind of land, as a table beside a pie chart of the net
 * figures. The tally is made once and shared by two sub-tabs, one for built land and one for
 * natural land and decorations. Both go through the same drawing function and differ just in the
 * list of kinds they pass.
 */
#include "city/model/city.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/citystats/tallies/land.h"
#include "utils/ui/charts/piechart.h"

namespace varnholt {

namespace {

std::vector<ui::Cell> cellsOf(std::string label, const EcologyRow& row) {
    return {std::move(label), plainCell(row.number), ui::numberCell(-row.pollution),
            ui::numberCell(row.ecology)};
}

void drawTable(const StatsPage& page, Group& group, const PerLandKind<EcologyRow>& tally,
               const std::vector<LandKind>& kinds) {
    constexpr double titleHeight = 34;
    constexpr double rowHeight = 42;
    const ui::Kit& kit = page.kit;
    const std::size_t rows = kinds.size() + 1;
    const Box room{410, 56, 500, 370};
    const double height = titleHeight + rowHeight * static_cast<double>(rows);
    // Centres the table on the chart's room. Seven kinds and a total need 34 + 42 * 8 = 370, the
    // full height of the room, so the top is 56; four kinds need 244 and start at 119.
    const auto table = page.addTable(group, {10, room.centre().y - height / 2, 395, height}, rows,
                                     {{kit.translate("type"), 120, Align::Left},
                                      {kit.translate("number"), 80},
                                      {kit.translate("pollution"), 105},
                                      {kit.translate("ecology"), 90}},
                                     titleHeight);
    EcologyRow total;
    std::vector<ui::piechart::PieItem> nets;
    for (const LandKind kind : kinds) {
        const EcologyRow& row = tally[kind];
        const std::string label = kit.translate(toText(kind));
        table->addRow(cellsOf(label, row));
        // The slice holds the net effect, which can be negative: ecology 30 and pollution 50 give
        // -20, while the table shows -50 and 30 in separate cells.
        nets.push_back({row.ecology - row.pollution, label});
        total.number += row.number;
        total.pollution += row.pollution;
        total.ecology += row.ecology;
    }
    table->addTotalRow(cellsOf(kit.translate("total"), total));
    ui::piechart::newPieChart(kit, group, {.room = page.area(room)}, std::move(nets));
}

}  // namespace

void drawEcologyTab(const StatsPage& page, Group& group) {
    using enum LandKind;
    const PerLandKind<EcologyRow> tally = tallyEcology(page.game.city);
    const auto tableOf = [&](const std::vector<LandKind>& kinds) {
        // Copies the tally and the kinds, so the drawing does not depend on locals of
        // `drawEcologyTab`. The page is held by reference and has to outlive the sub-tabs.
        return [&page, tally, kinds](Group& holder) { drawTable(page, holder, tally, kinds); };
    };
    page.addSubTabs(group, {{.label = page.kit.translate("BUILDINGS"),
                             .draw = tableOf({Residential, Commercial, Farming, Industrial,
                                              Community, Utilities, Military})},
                            {.label = page.kit.translate("ECOLOGY"),
                             .draw = tableOf({Water, Trees, Landscape, Decorations})}});
}

}  // namespace varnholt
