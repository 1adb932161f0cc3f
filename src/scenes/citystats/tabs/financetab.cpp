/*
 * Lists number, jobs, value, income, spending and upgrades per building category, with a total
 * row. The figures come ready from `tallyFinance`, whose rows run parallel to `statsCategories`.
 * Two untitled columns carry marks: one for buildings that can still be upgraded, the other for
 * the income analysis that opens from the total row.
 */
#include "city/model/city.h"
#include "scenes/citystats/dialogs/dialogs.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/citystats/tallies/categories.h"
#include "scenes/shared/pieces.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

// The columns that hold nothing but an info mark.
constexpr std::size_t incomeMarkColumn = 5;
// Counted from 0 over the columns in `drawFinanceTab`, so adding or moving a column there means
// changing both indexes.
constexpr std::size_t upgradesMarkColumn = 9;

ui::Cell moneyCell(double amount, std::optional<Colour> colour = {}) {
    return ui::numberCell(amount, {.prefix = "$", .colour = colour});
}

// The empty sixth cell keeps the income mark's column free and the later figures under their
// headings. The last column gets no cell, since the upgrades mark is placed there afterwards.
std::vector<ui::Cell> cellsOf(std::string label, const FinanceRow& row) {
    return {std::move(label),
            plainCell(row.number),
            plainCell(row.jobs),
            moneyCell(row.value, _uiColour1),
            moneyCell(row.incomePerHour),
            {},
            moneyCell(row.spent, lackingColour),
            moneyCell(row.collected),
            plainCell(row.upgrades)};
}

}  // namespace

void drawFinanceTab(const StatsPage& page, Group& group) {
    const ui::Kit& kit = page.kit;
    const Finance tally = tallyFinance(page.game.city, page.game.gameStats);
    const auto table = page.addTable(group, StatsPage::wholeTable, tally.rows.size() + 1,
                                     {{kit.translate("buildings"), 130, Align::Left},
                                      {kit.translate("number"), 92},
                                      {kit.translate("employment"), 112},
                                      {kit.translate("value"), 92},
                                      notedColumn(kit.translate("income / hr"), 104),
                                      {.weight = 32},
                                      {kit.translate("spent"), 98},
                                      {kit.translate("collected"), 112},
                                      notedColumn(kit.translate("upgrades"), 84),
                                      {.weight = 40}});

    for (std::size_t index = 0; index < tally.rows.size(); ++index) {
        const FinanceRow& figures = tally.rows[index];
        const auto row =
            table->addRow(cellsOf(kit.translate(toText(statsCategories[index])), figures));
        addBuildingListMark(page, *row, table->cellBox(upgradesMarkColumn),
                            kit.translate("not fully upgraded"), figures.notFullyUpgraded);
    }

    const auto total = table->addTotalRow(cellsOf(kit.translate("total"), tally.total));
    // Without a positive income the total row gets neither the mark nor the tap. The total
    // includes trade, so heavy buying can push it to zero or below.
    if (tally.total.incomePerHour <= 0)
        return;
    page.addInfoMark(*total, table->cellBox(incomeMarkColumn));
    // The two amounts are copied because `tally` ends with this function, while the tap comes
    // later.
    ui::whenTapped(*total,
                   [&page, income = tally.total.incomePerHour, most = tally.offlineMaximum] {
                       showIncomeAnalysis(page, income, most);
                   });
}

}  // namespace varnholt
