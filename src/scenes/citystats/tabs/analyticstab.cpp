/*
 * Draws one table row for each building category, and a total below them. tallyAnalytics()
 * supplies the figures, and cellsOf() turns a row of them into cells. The cells come in the order
 * in which drawAnalyticsTab() lists its columns, so a change to one of the two needs the same
 * change in the other.
 */
#include "city/model/city.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/citystats/tallies/categories.h"

namespace varnholt {

namespace {

/// A category's people are shown as built, with what they gain behind; the total as it stands.
std::vector<ui::Cell> cellsOf(std::string label, const AnalyticsRow& row, bool isTotal) {
    std::vector<ui::Cell> cells{std::move(label), ui::numberCell(row.happiness)};
    for (const Growth& people : {row.residents, row.jobs}) {
        // With 120 live and a base of 100, a category shows 100 and its bonus behind, while the
        // total shows 120. Two cells are added in either case, as an omitted one would shift the
        // rest of the row.
        const bool isSplit = !isTotal && people.live > 0;
        cells.push_back(plainCell(isSplit ? people.base : people.live));
        cells.push_back(signedCell(isSplit ? people.bonus() : 0));
    }
    // The column is headed ecology, so pollution counts against it: 5 is shown as -5.
    cells.push_back(ui::numberCell(-row.pollution));
    for (const Resource resource : allResources)
        cells.push_back(ui::numberCell(row.resources[resource]));
    return cells;
}

}  // namespace

void drawAnalyticsTab(const StatsPage& page, Group& group) {
    const ui::Kit& kit = page.kit;
    const PerCategory<AnalyticsRow> tally = tallyAnalytics(page.game.city, page.game.gameStats);

    std::vector<ui::Column> columns{{kit.translate("buildings"), 122, Align::Left},
                                    {kit.translate("happiness"), 102},
                                    notedColumn(kit.translate("residents"), 70),
                                    noteColumn(68),
                                    notedColumn(kit.translate("employment"), 70),
                                    noteColumn(68),
                                    {kit.translate("ecology"), 82}};
    for (const Resource resource : allResources)
        columns.push_back({kit.translate(toText(resource)), 79});

    // One row more than there are categories, to leave room for the total.
    const auto table =
        page.addTable(group, StatsPage::wholeTable, tally.rows.size() + 1, std::move(columns));
    for (std::size_t index = 0; index < tally.rows.size(); ++index)
        table->addRow(
            cellsOf(kit.translate(toText(statsCategories[index])), tally.rows[index], false));
    table->addTotalRow(cellsOf(kit.translate("total"), tally.total, true));
}

}  // namespace varnholt
