/*
 * Lets the player choose how many units of one resource to sell and to buy. The two halves are the
 * same DealPanel, told apart by the Deal they are given. Each keeps its number in chosen, and
 * choose() is the one place that changes it and the two boxes that show it. The picks stay inside
 * the panels until CONFIRM, which reads units() from both, writes them to the game's trade
 * figures, and has the city recalculated and the game saved.
 */
#include "scenes/citystats/dialogs/tradedialog.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "scenes/shared/amountpicker.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "utils/helpers.h"
#include "utils/ui/dialog.h"
#include "utils/ui/look.h"

namespace varnholt {

namespace {

// One half of the dialog, around its own middle: goods at the left, money at the right.
constexpr double halfWidth = 420;
// The goods stand at -105 and the money at 105, the middles of the two 210 wide parts of a half.
constexpr double columnX = 105;
constexpr double picturesY = -4;
constexpr double boxesY = 76;

/// What the selling and the buying half differ in.
struct Deal {
    bool isSale;
    std::string title;
    std::string limitLabel;
    // What the list of figures says. For a sale this is the surplus, while the picker is bound by
    // limit, which comes from sellLimit().
    double shownLimit;
    // The most that can be picked. At 0 or below, the whole half is shown as disabled.
    double limit;
    // What is traded so far, and so where the picker starts.
    double units;
};

class DealPanel : public Group {
public:
    // For a purchase, needed is the shortage: a surplus of -30 makes it 30. A surplus of 12 makes
    // it -12, which even a pick of 0 satisfies. A sale has no such minimum and uses 0.
    DealPanel(Display& display, const StatsPage& page, const TradeRow& trade, const Deal& deal)
        : Group(display), kit(page.kit), price(_sellPrice[trade.resource]),
          needed(deal.isSale ? 0 : -trade.surplus()) {
        const bool isEnabled = deal.limit > 0;
        // The middle of this half, 210 to the left or right of the dialog's.
        x = (deal.isSale ? -halfWidth : halfWidth) / 2;
        addFigures(trade, deal)->alpha = isEnabled ? 1 : 0.4;

        // Grouped, so that greyOut() can take both pictures together and leave the boxes and
        // figures alone.
        const auto pictures = addGroup({0, picturesY});
        addProducerPicture(page.game, *pictures, trade.resource, {-columnX - 60, -50, 120, 100});
        kit.getImage(*pictures, "money", {columnX, 4}, Vec2{80, 80});
        if (isEnabled)
            addArrow(*pictures, deal.isSale);
        else
            greyOut(*pictures);

        unitsFigure = addAmountBox(kit, *this, {-columnX, boxesY}, {160, 40}, isEnabled);
        priceFigure = addAmountBox(kit, *this, {columnX, boxesY}, {160, 40}, isEnabled);
        // Must come after both boxes exist, since it writes into them. It also makes units()
        // return the present deal when the player confirms without picking anything.
        choose(deal.units);
        addAmountPicker(kit, page.scope, *this,
                        {.position = {isEnabled ? -35.0 : 0.0, 140},
                         .width = 300,
                         .most = deal.limit,
                         .start = deal.units,
                         .roundsToNearest = true,
                         .onPick = [this](double picked) { choose(picked); }});
    }

    double units() const { return chosen; }

private:
    Handle<Group> addFigures(const TradeRow& trade, const Deal& deal) {
        const auto figures = addGroup();
        kit.addLabel(*figures, {0, -200}, deal.title, 20, _uiColour1, {.width = halfWidth - 120});
        const auto list = ui::newFieldList(kit, *figures,
                                           {.topLeft = {-185, -172},
                                            .labelWidth = 200,
                                            .valueWidth = 170,
                                            .rowHeight = 26,
                                            .labelAlign = Align::Right,
                                            .labelColour = _uiColour2});
        list->addField(kit.translate("per unit"), moneyText(price));
        list->addField(kit.translate("total"), shortFigure(kit, trade.total));
        list->addField(kit.translate("using"), shortFigure(kit, trade.used));
        list->addField(deal.limitLabel, shortFigure(kit, deal.shownLimit));
        return figures;
    }

    /// Shows which way the goods go, over and over.
    void addArrow(Group& pictures, bool isSale) {
        // Both directions use the same stretch: a sale runs from 16 - 40 = -24 to 40, and a
        // purchase from 16 + 24 = 40 to -24. The picture points up, so a quarter turn either way
        // aims it along its path.
        const double end = isSale ? 40 : -24;
        const auto arrow = kit.getImage(pictures, "uparrow", {16 - end, 4}, Vec2{36, 36});
        arrow->rotation = isSale ? 90 : -90;
        arrow->fill = isSale ? gainColour : lackingColour;
        arrow->to({.time = 2s, .x = end, .alpha = 0, .easing = easing::inSine, .iterations = 0});
    }

    void choose(double picked) {
        chosen = picked;
        unitsFigure->setText(comma_value(chosen));
        // With a need of 30, a pick of 20 gets the warning colour and a pick of 30 the usual one.
        unitsFigure->fill = chosen >= needed ? _uiColour2 : lackingColour;
        priceFigure->setText(moneyText(chosen * price));
    }

    const ui::Kit& kit;
    const double price;
    /// Fewer units leave the city short.
    const double needed;
    double chosen = 0;
    Handle<Text> unitsFigure;
    Handle<Text> priceFigure;
};

}  // namespace

void openTradeDialog(const StatsPage& page, const TradeRow& trade, Action onTraded) {
    const ui::Kit& kit = page.kit;
    const auto dialog = ui::openDialog(kit, page.scope,
                                       {.size = {2 * halfWidth, 460},
                                        .offset = {0, -4},
                                        .isDark = true,
                                        .lockAlpha = 0.4,
                                        .fadeIn = 150ms});
    dialog->addRect({0, -10}, {1, 400}, _uiColour4);

    const std::string name = kit.translate(toText(trade.resource));
    // A resource in short supply has a negative surplus, which shortFigure() shows as "none".
    const auto sale = dialog->add<DealPanel>(page, trade,
                                             Deal{.isSale = true,
                                                  .title = kit.translate("sell your <> ?", name),
                                                  .limitLabel = kit.translate("can sell"),
                                                  .shownLimit = trade.surplus(),
                                                  .limit = trade.sellLimit(),
                                                  .units = trade.selling});
    // A purchase has a single limit, so the list shows the very number that bounds the picker.
    const auto purchase = dialog->add<DealPanel>(page, trade,
                                                 Deal{.isSale = false,
                                                      .title = kit.translate("buy your <> ?", name),
                                                      .limitLabel = kit.translate("can purchase"),
                                                      .shownLimit = trade.buyLimit(),
                                                      .limit = trade.buyLimit(),
                                                      .units = trade.buying});

    // The button is pressed after this function has returned, so it keeps a copy of the resource
    // and a reference to the game instead of relying on the trade row.
    dialog->addButton(kit.translate("CONFIRM"), 0,
                      [&game = page.game, dialog, sale, purchase, resource = trade.resource,
                       onTraded = std::move(onTraded)] {
                          dialog->close();
                          // The panels are read after close(), so the handles must still reach
                          // them at that point.
                          game.gameStats.trade[resource].selling = sale->units();
                          game.gameStats.trade[resource].buying = purchase->units();
                          onTraded();
                          game.city.reCalculateStats();
                          game.recordStore.saveData();
                      });
}

void addProducerPicture(CityContext& game, Group& parent, Resource resource, const Box& box) {
    // Without a building for the resource the box simply stays empty. The height limit allows for
    // the vertical scale: if _yScaleOffset were 0.8, a box 100 high would allow 125.
    if (const BuildingSpec* spec = game.catalogue.getBuilding(typicalProducer(resource)))
        addCentredThumbnail(game, parent, *spec, box.centre(),
                            {.width = box.width, .height = box.height / _yScaleOffset});
}

}  // namespace varnholt
