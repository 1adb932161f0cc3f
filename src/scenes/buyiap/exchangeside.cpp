/*
 * Builds one direction of the trading overlay: headlines, two amount boxes, a picker, and either a
 * button or the conditions still to be met. The member chosen holds the exchange being put
 * together; the picker changes its amount through choose, and askToExchange checks it and passes
 * it to onExchange. The balances are not touched here.
 */
#include "scenes/buyiap/exchangeside.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "scenes/shared/amountpicker.h"
#include "scenes/shared/handover.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "scenes/shared/wording.h"
#include "utils/helpers.h"
#include "utils/ui/dialog.h"

namespace varnholt {

namespace {

constexpr double sideWidth = 700;
/// The rows' middles, which move apart on a taller window; what is in a row keeps its place in it.
constexpr double headlinesY = -171;
// Row middles on a window of ordinary height, measured from the middle of the side.
constexpr double boxesY = -60;
constexpr double pickerY = 42;
constexpr double bandY = 108;
constexpr double boxX = 185;

}  // namespace

ExchangeSide::ExchangeSide(Display& display, CityContext& game, Scope& owner, Currency wanted,
                           OnExchange onExchange, double spread)
    : Group(display), game(game), kit(game.kit), owner(owner), spread(spread),
      onExchange(std::move(onExchange)) {
    const ExchangeTerms terms = exchangeTerms(game.gameStats, game.city.buildingsPlaced);
    // Set before the parts are added, because they read the direction and the rate from it.
    chosen = terms.offer(wanted);
    const bool isOpen = terms.sells(wanted);
    // Fixed when the side is built, so a balance that changes later does not move the picker's
    // limit. A closed side offers nothing to pick.
    const double most = isOpen ? chosen.mostGold(game.gameStats) : 0;

    addHeadlines();
    // Comes before the picker, whose choices are written to the two figures created here.
    addBoxes(isOpen);
    addAmountPicker(kit, owner, *this,
                    {.position = {0, rowY(pickerY)},
                     .width = 520,
                     .most = most,
                     .isMillions = wanted == Currency::Gold,
                     .onPick = [this](double gold) { choose(gold); }});
    // A closed side ends with its conditions and gets no exchange button.
    if (!isOpen) {
        addConditions(terms);
        return;
    }
    // No gold at all can be traded, so the text is worked out for an exchange of 1. With 400,000
    // in money and a rate of 1,000,000 it asks for another 600,000.
    if (most <= 0)
        addBand(lowFundsText(game, {.received = wanted, .rate = chosen.rate, .gold = 1}));
    // Makes room for the warning band, which at normal height reaches down to 108 + 16 = 124. A
    // button 50 high at 145 would begin at 120, but at 165 it begins at 140.
    ui::newButton(kit, *this,
                  {.position = {0, rowY(most > 0 ? 145.0 : 165.0)},
                   .size = {240, 50},
                   .text = kit.translate("EXCHANGE NOW"),
                   .fontSize = 16,
                   .disabled = most <= 0,
                   .onRelease = [this] { askToExchange(); }});
}

void ExchangeSide::addHeadlines() {
    const GameStats& stats = game.gameStats;
    const bool forMoney = chosen.received == Currency::Money;
    kit.addLabel(*this, {0, rowY(headlinesY) - 15},
                 forMoney ? kit.translate("running low on money?")
                          : kit.translate("running low on gold?"),
                 22, _uiColour1, {.width = sideWidth});
    // Names the balance that is paid from, which is gold on the money side. It is written once and
    // does not follow later changes.
    const std::string offer =
        forMoney
            ? kit.translate("you can exchange your gold for money") + fullStop(kit.language) +
                  kit.translate("you have <> <>", comma_value(static_cast<double>(stats.getGold())),
                                kit.translate("gold"))
            : kit.translate("you can exchange your money for gold") + fullStop(kit.language) +
                  kit.translate("you have <> <>", moneyText(static_cast<double>(stats.getMoney())),
                                "");
    kit.addLabel(*this, {0, rowY(headlinesY) + 15}, offer, 15, _uiColour2, {.width = sideWidth});
}

void ExchangeSide::addBoxes(bool isOpen) {
    const bool forMoney = chosen.received == Currency::Money;
    const auto addBox = [&](const char* picture, double side) {
        kit.getImage(*this, picture, {side * boxX, rowY(boxesY) - 36}, Vec2{84, 84});
        return addAmountBox(kit, *this, {side * boxX, rowY(boxesY) + 36}, {220, 48}, isOpen);
    };
    // The paid currency stands on the left and the received one on the right, so the row reads as
    // a sum with the label as its operator.
    goldFigure = addBox("gold", forMoney ? -1 : 1);
    moneyFigure = addBox("money", forMoney ? 1 : -1);
    if (!isOpen) {
        kit.getImage(*this, "padlock", {0, rowY(boxesY) + 6})->setScale(0.9);
        return;
    }
    // The divisor for gold is part of the translated text, so it has to be kept in step with the
    // stock exchange's rate.
    kit.addLabel(*this, {0, rowY(boxesY) + 36},
                 forMoney ? "x " + comma_value(chosen.rate) + " =" : kit.translate("/ 1 mil ="), 20,
                 _uiColour6, {.width = 130});
    // Puts zero amounts into the boxes, which would otherwise have no figures until the first
    // pick.
    choose(0);
}

// Both conditions can be unmet at once, and then the band and the strip are shown together.
void ExchangeSide::addConditions(const ExchangeTerms& terms) {
    if (!terms.hasLevel)
        addBand(kit.translate("this exchange is not available until you reach level <>",
                              stockExchangeLevel));
    if (!terms.hasStockExchange)
        addStockExchangeStrip(rowY(bandY) + (terms.hasLevel ? 0 : 24));
}

void ExchangeSide::addStockExchangeStrip(double top) {
    constexpr double height = 76;
    const auto strip = addGroup({0, top + height / 2});
    const Box box{-sideWidth / 2, -height / 2, sideWidth, height};
    addWell(*strip, box);
    // The sunburst is 110 high in a strip of 76, so it has to be cut off at the edges.
    strip->setClip(box);
    kit.getImage(*strip, "sunburstiap", {-280, 0}, Vec2{110, 110});
    // If the catalogue has no such building, only the picture is left out; the text and the button
    // remain.
    if (const BuildingSpec* spec = game.catalogue.getBuilding(stockExchangeId))
        addThumbnail(game, *strip, *spec,
                     {.foot = {-280, height / 2 - 3},
                      .fit = {.width = spec->width / 2, .height = height},
                      .noEmitter = true});
    kit.addLabel(*strip, {-35, 0}, kit.translate("a stock exchange is required"), 17, lackingColour,
                 {.width = 350});
    ui::newButton(kit, *strip,
                  {.position = {245, 0}, .text = kit.translate("SHOW ME"), .onRelease = [this] {
                       showInBuildMenu(game, stockExchangeId);
                   }});
}

void ExchangeSide::addBand(std::string text) {
    addRect({0, rowY(bandY)}, {sideWidth, 32}, warningBandColour, 6);
    kit.addLabel(*this, {0, rowY(bandY)}, std::move(text), 15, _uiColour1,
                 {.width = sideWidth - 20});
}

// Only the gold is stored, and the money follows from the rate, so the two boxes always agree: 3
// gold at 1,000,000 show 3,000,000.
void ExchangeSide::choose(double gold) {
    chosen.gold = gold;
    goldFigure->setText(comma_value(chosen.gold));
    moneyFigure->setText(moneyText(chosen.money()));
}

void ExchangeSide::askToExchange() {
    // Nothing has been picked yet, so the button does nothing.
    if (chosen.gold <= 0)
        return;
    // Checked again at this point because the picker's limit dates from when the side was built.
    if (chosen.shortfall(game.gameStats) > 0) {
        ui::msgbox(kit, owner,
                   {.title = kit.translate("low funds"), .message = lowFundsText(game, chosen)});
        return;
    }
    // Up to 49 gold goes through at once, and from 50 on the player is asked.
    if (!chosen.isLarge()) {
        onExchange(chosen);
        return;
    }
    const std::string question = chosen.received == Currency::Money
                                     ? kit.translate("exchange your gold for money?")
                                     : kit.translate("exchange your money for gold?");
    ui::yesNoBox(
        kit, owner,
        {.title = kit.translate("exchange now?"),
         .message = question + "\n\n" + kit.translate("are you sure you want to continue?"),
         .onAnswer =
             [this, asked = chosen](ui::YesNoAnswer answer) {
                 if (answer.isYes)
                     onExchange(asked);
             },
         .withWarning = true});
}

// Also used by the map scene's message when settling fails. The missing amount is worked out from
// the balance at the time of the call, and it is named only when money is lacking.
std::string lowFundsText(const CityContext& game, const Exchange& exchange) {
    if (exchange.received == Currency::Money)
        return game.kit.translate("you do not have enough gold to perform this exchange");
    return game.kit.translate("you do not have enough money to do this.  you need another $<>",
                              comma_value(exchange.shortfall(game.gameStats)));
}

}  // namespace varnholt
