/*
 * Draws a table of how well services and ecology cover the city, with a column per coverage band
 * and a total row. The counts are tallied from the city when the tab is drawn, while the totals
 * for residents and employment arrive ready-made in `bonuses`. One helper builds the service and
 * ecology rows alike, so its cells have to keep the order of the column headings.
 */
#include "city/model/city.h"
#include "scenes/citystats/dialogs/dialogs.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/citystats/tallies/coverage.h"
#include "scenes/shared/pieces.h"

namespace varnholt {

namespace {

// Indexed by band, from the best coverage to none, so the order has to match the band headings in
// `drawCoverageTab`.
constexpr std::array<Colour, coverageBands> bandColours{
    {{0, 1, 0}, {0.5, 1, 0}, {1, 1, 0}, {1, 0.5, 0.25}, lackingColour}};

void addRow(const StatsPage& page, ui::Table& table, std::string label,
            const CoverageRow& figures) {
    std::vector<ui::Cell> cells{std::move(label), plainCell(figures.number),
                                signedCell(figures.residents), signedCell(figures.jobs)};
    for (std::size_t band = 0; band < coverageBands; ++band)
        cells.push_back(ui::numberCell(figures.bands[band], {.colour = bandColours[band]}));
    // `cells.size()` is the index of the first column left without a cell: four leading cells and
    // five bands give 9, the untitled column at the end.
    addBuildingListMark(page, *table.addRow(cells), table.cellBox(cells.size()),
                        page.kit.translate("no coverage"), figures.uncovered);
}

}  // namespace

void drawCoverageTab(const StatsPage& page, Group& group, const BonusTotals& bonuses) {
    constexpr double bandWidth = 88;
    const ui::Kit& kit = page.kit;
    const Coverage tally = tallyCoverage(page.game.city, bonuses);
    const auto table = page.addTable(group, StatsPage::wholeTable, coveringServices.size() + 2,
                                     {{kit.translate("services"), 124, Align::Left},
                                      {kit.translate("number"), 80},
                                      {kit.translate("residents"), 100},
                                      {kit.translate("employment"), 112},
                                      {kit.translate("max\ncoverage"), bandWidth},
                                      {kit.translate("high\ncoverage"), bandWidth},
                                      {kit.translate("med\ncoverage"), bandWidth},
                                      {kit.translate("low\ncoverage"), bandWidth},
                                      {kit.translate("no\ncoverage"), bandWidth},
                                      {.weight = 40}},
                                     50);
    double number = 0;
    for (const CityService service : coveringServices) {
        addRow(page, *table, kit.translate(toText(service)), tally.services[service]);
        number += tally.services[service].number;
    }
    // Added after the loop, so the ecology row's number stays out of the total.
    addRow(page, *table, kit.translate("ecology"), tally.ecology);
    table->addTotalRow({kit.translate("total"), plainCell(number),
                        signedCell(bonuses.residentBonusTotal), signedCell(bonuses.jobBonusTotal)});
}

}  // namespace varnholt
