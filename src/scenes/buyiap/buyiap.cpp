/*
 * Shows the two directions of trade side by side with a selector, and carries an agreed exchange
 * over to the map. Both sides are built at once and showSide only switches which is visible. When
 * a side reports an exchange, complete closes the overlay with the result, posts the receipt and
 * leaves the balances to settleLater, which runs in the map scene. The receipt therefore appears
 * before the balances move.
 */
#include "scenes/buyiap/buyiap.h"

#include "city/model/mapsaver.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "scenes/buyiap/exchangeside.h"
#include "utils/helpers.h"
#include "utils/ui/overlayframe.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double selectorWidth = 170;
constexpr double squareSide = 120;
constexpr Millis messageTime = 5s;

// The two texts name the amounts in opposite order, the paid one first, so the arguments swap
// places as well.
std::string receiptText(const ui::Kit& kit, const Exchange& exchange) {
    const std::string gold = comma_value(exchange.gold);
    const std::string money = comma_value(exchange.money());
    return exchange.received == Currency::Money
               ? kit.translate("<> gold exchanged for $<>", gold, money)
               : kit.translate("$<> exchanged for <> gold", money, gold);
}

/// The balances change when the coins have flown to their counter, long after the overlay is gone.
void settleLater(CityContext& game, const Exchange& exchange) {
    // Runs in the map scene's scope because the overlay's own ends too early. The exchange is
    // captured by value for the same reason.
    game.mapScene.sceneScope().after(1s, [&game, exchange] {
        // The purse may have shrunk during the second of waiting, so settle can still refuse. The
        // player is then told, and no save is scheduled.
        if (settle(game.gameStats, exchange))
            game.mapScene.sceneScope().after(2s, [&game] { game.mapSaver.saveMap(true); });
        else
            game.mapScene.addMessage(lowFundsText(game, exchange), messageTime);
    });
}

}  // namespace

BuyIap::BuyIap(CityContext& context, const request::BuyIap& request)
    : Overlay(context, "buyiap"), context(context) {
    const auto frame = ui::newOverlayFrame(
        kit, *view, {.heading = kit.translate("trading"), .onClose = [this] { close(); }});
    const Box body = frame->body();
    constexpr Vec2 tabSize{selectorWidth, 40};
    ui::newTabButton(kit, *frame,
                     {.position = {body.x - 2 + tabSize.x / 2, body.y - 2 - tabSize.y / 2},
                      .size = tabSize,
                      .text = kit.translate("TRADING"),
                      .isTabStrip = true})
        ->setActive();

    const auto page = view->addGroup();
    const bool forGold = request.buyWhat == request::BuyIap::BuyWhat::ExchangeGold;
    drawTrading(*page, body, forGold ? Currency::Gold : Currency::Money);
    page->alpha = 0;
    page->to({.time = 100ms, .delay = 50ms, .alpha = 1});
}

void BuyIap::drawTrading(Group& page, Box body, Currency first) {
    const Vec2 middle = body.centre();
    // A window taller than 16:9 gives the panel more height than the rows need, which they share
    // out rather than leave as empty bands above and below them.
    const double taller = std::max(kit.screen()._h - contentHeight, 0.0);
    // With a body 500 high in a window 100 taller than the content, the rows spread by 500 / 400 =
    // 1.25. At 16:9 or wider, taller is 0 and the factor is 1.
    const double spread = body.height / (body.height - taller);
    page.addRect({body.x + selectorWidth, middle.y}, {1, body.height - 40}, _uiColour4);
    for (const Currency wanted : {Currency::Money, Currency::Gold}) {
        // Money goes 75 above the middle and gold 75 below, which leaves 30 between two squares of
        // 120.
        const double rise = (squareSide / 2 + 15) * (wanted == Currency::Money ? 1 : -1);
        const auto marker =
            addSelectorSquare(page, {body.x + selectorWidth / 2, middle.y - rise}, wanted);
        const auto content = page.add<ExchangeSide>(
            context, scope, wanted, [this](const Exchange& exchange) { complete(exchange); },
            spread);
        content->setPosition(middle + Vec2{selectorWidth / 2, 0});
        sides.push_back({wanted, marker, content});
    }
    // Until this call both sides are visible on top of each other, so it has to come after the
    // loop has filled the list.
    showSide(first);
}

// Returns the frame and not the square, since the frame is the part that showSide hides; the
// picture stays visible and can be tapped on either side.
Handle<Node> BuyIap::addSelectorSquare(Group& page, Vec2 centre, Currency wanted) {
    constexpr Vec2 size{squareSide, squareSide};
    const auto square = page.addGroup(centre);
    square->addRect({}, size, Colour::grey(0.15), 12);
    kit.getImage(*square, wanted == Currency::Money ? "money" : "gold", {}, size * 0.75);
    const auto marker = square->addRect({}, size, _uiColour2.withAlpha(0.1), 12);
    marker->setStroke(3, _uiColour2);
    ui::whenTapped(*square, [this, wanted] { showSide(wanted); });
    return marker;
}

void BuyIap::showSide(Currency wanted) {
    // Marker and content get the same value, so the highlighted square and the page shown cannot
    // drift apart.
    for (const Side& side : sides)
        side.marker->isVisible = side.content->isVisible = side.wanted == wanted;
}

void BuyIap::complete(const Exchange& exchange) {
    // The result carries whole units of the received currency, rounded down, while settle works
    // with the unrounded exchange.
    const double amount = exchange.received == Currency::Money ? exchange.money() : exchange.gold;
    // The lines below still read kit, context and exchange, so they rely on the overlay outliving
    // this call.
    close(result::Exchange{exchange.received, floorTo<std::int64_t>(amount)});
    const std::string receipt = receiptText(kit, exchange);
    context.mapScene.addMessage(receipt, messageTime);
    context.dataServer.logEvent(receipt);
    settleLater(context, exchange);
}

}  // namespace varnholt
