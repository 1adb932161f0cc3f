/*
 * Shows how much of each resource the city buys, uses, sells and has available, with a button per
 * row to change the trade. Below the table, two boxes sum up what trading brings in and costs.
 * Rows are computed from the game's stats as the tab is drawn. A button hands its row's trade and
 * the `onTraded` callback to the trade dialog.
 */
#include "scenes/citystats/dialogs/tradedialog.h"
#include "scenes/citystats/tabs/tabs.h"
#include "scenes/shared/amountpicker.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/wording.h"

namespace varnholt {

namespace {

// Returns ten cells: an empty one that `addRow` covers with pictures, the total, and four pairs of
// figure and percentage. The pairs have to follow the order of the titles in `drawTradingTab`.
std::vector<ui::Cell> cellsOf(const TradeRow& trade) {
    const Colour colour = trade.isLacking() ? lackingColour : _uiColour1;
    std::vector<ui::Cell> cells{{}, {ui::abbreviateNumber(trade.total), colour}};
    // An amount of zero or less leaves both cells of its pair blank but still adds them, so the
    // later pairs stay in their columns.
    const auto add = [&](double units, const std::string& figure, double percent) {
        cells.emplace_back(units > 0 ? figure : "", colour);
        cells.emplace_back(units > 0 ? percentText(percent) : "", _uiColour6);
    };
    add(trade.buying, ui::abbreviateNumber(trade.buying, true), trade.buyingPercent());
    add(trade.used, ui::abbreviateNumber(trade.used), trade.usedPercent());
    // The amount sold is stored as a positive number and negated for display, since it leaves the
    // city. The blank test still uses the positive value.
    add(trade.selling, ui::abbreviateNumber(-trade.selling, true), trade.sellingPercent());
    add(trade.available, ui::abbreviateNumber(trade.available), trade.availablePercent());
    return cells;
}

void addRow(const StatsPage& page, ui::Table& table, const TradeRow& trade,
            const Action& onTraded) {
    const std::vector<ui::Cell> cells = cellsOf(trade);
    const auto row = table.addRow(cells);

    const Box pictures = table.cellBox(0);
    page.kit.getImage(*row, resourceIcon(trade.resource), {pictures.x + 24, 0}, Vec2{34, 34});
    addProducerPicture(page.game, *row, trade.resource,
                       {pictures.x + 52, pictures.y + 3, 100, pictures.height - 6});

    // The ten cells fill columns 0 to 9, so `cells.size()` picks column 10, the one appended last.
    // The callback copies the trade and the action because both are used after this function
    // returns.
    ui::newButton(
        page.kit, *row,
        {.position = table.cellBox(cells.size()).centre(),
         .size = {120, 40},
         .text = page.kit.translate("CHANGE"),
         .fontSize = 13,
         .onRelease = [&page, trade, onTraded] { openTradeDialog(page, trade, onTraded); }});
}

void addBalanceBox(const StatsPage& page, Group& group, double x, std::string label, double amount,
                   const std::string& sign, Colour colour) {
    const Vec2 centre = page.at(x, 402);
    page.kit.addLabel(group, centre - Vec2{92, 0}, std::move(label), 15, _uiColour2,
                      {.width = 220, .align = Align::Right});
    const auto figure = addAmountBox(page.kit, group, centre, {160, 38});
    // An amount of zero or less reads as plain zero in the neutral colour, without the sign. A
    // cost of 250 shows the minus in front of the money text.
    figure->setText(amount > 0 ? sign + moneyText(amount) : moneyText(0));
    figure->fill = amount > 0 ? colour : _uiColour1;
}

}  // namespace

void drawTradingTab(const StatsPage& page, Group& group, const Action& onTraded) {
    const ui::Kit& kit = page.kit;
    const GameStats& stats = page.game.gameStats;
    std::vector<ui::Column> columns{{kit.translate("resource"), 156, Align::Centre},
                                    {kit.translate("total"), 78}};
    // Adds a figure column and a narrower percentage column per title, matching the pairs from
    // `cellsOf`.
    for (const std::string& title : {kit.translate("buying"), kit.translate("using"),
                                     kit.translate("selling"), kit.translate("available")})
        columns.insert(columns.end(), {notedColumn(title, 84), noteColumn(48)});
    columns.push_back({.weight = 134});

    const auto table =
        page.addTable(group, {10, 6, 896, 364}, allResources.size(), std::move(columns));
    for (const Resource resource : allResources)
        addRow(page, *table, tradeRow(stats, resource), onTraded);

    const TradeBalance balance = tradeBalance(stats);
    addBalanceBox(page, group, 335, kit.translate("income / 5 mins"), balance.income, "",
                  {0.2, 0.8, 0.2});
    addBalanceBox(page, group, 740, kit.translate("cost / 5 mins"), balance.cost, "-",
                  lackingColour);
}

}  // namespace varnholt
