/*
 * Shows how the map's land is divided among its uses, as a table and a pie chart. Both are filled
 * in one pass over a fixed list of land kinds, so they share an order. The remaining free land
 * becomes a slice of its own, whose percentage is derived from the rounded total.
 */
#include "city/model/city.h"
#include "core/numbers.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/citystats/tallies/land.h"
#include "scenes/shared/wording.h"
#include "utils/ui/charts/piechart.h"

namespace varnholt {

namespace {

using enum LandKind;
constexpr std::array landUses{Transportation, Residential, Commercial,  Industrial,
                              Trees,          Landscape,   Decorations, Community,
                              Utilities,      Military,    Farming};

double percentOfMap(double tiles) {
    return roundHalfUp(tiles / mapTiles * 100);
}

std::string shareText(double tiles) {
    // Unused kinds stay blank, and small ones read "< 1%" instead of being rounded. On a map of
    // 10,000 tiles, 40 would otherwise read 0% and 60 would read 1%.
    if (tiles <= 0)
        return {};
    return tiles < mapTiles / 100 ? "< 1%" : percentText(percentOfMap(tiles));
}

}  // namespace

void drawUsageTab(const StatsPage& page, Group& group) {
    const ui::Kit& kit = page.kit;
    const LandUse tally = tallyLandUse(page.game.city);
    const auto table = page.addTable(group, {10, 6, 350, 420}, landUses.size() + 1,
                                     {{kit.translate("type"), 150},
                                      {kit.translate("number"), 100},
                                      {kit.translate("usage"), 110}});
    double number = 0;
    std::vector<ui::piechart::PieItem> slices;
    for (const LandKind kind : landUses) {
        const LandUseRow& row = tally[kind];
        const std::string label = kit.translate(toText(kind));
        table->addRow({label, plainCell(row.number), shareText(row.tiles)});
        slices.push_back({row.tiles, label});
        number += row.number;
    }
    // Rounded once and reused below, so the total row and the free slice add up to 100: 65.4
    // percent used gives 65 and 35. From 99.5 percent on, this is 100 and the free slice is left
    // out.
    const double used = percentOfMap(tally.usedTiles);
    table->addTotalRow({kit.translate("total"), plainCell(number), percentText(used)});

    if (used < 100)
        slices.push_back({.value = mapTiles - tally.usedTiles,
                          .label = kit.translate("not used"),
                          .colour = Colour::grey(0.2),
                          .percent = 100 - used,
                          .isLast = true});
    ui::piechart::newPieChart(kit, group, {.room = page.area({368, 10, 540, 416})},
                              std::move(slices));
}

}  // namespace varnholt
