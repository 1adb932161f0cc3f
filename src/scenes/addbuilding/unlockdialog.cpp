/*
 * Builds a row of cards, one for each way to unlock a building, and reports which one was tapped.
 * The choices are gathered first, because their number sets the width of the dialog and the place
 * of each card. A tap on a card closes the dialog and then passes that card's price to the
 * callback.
 */
#include "scenes/addbuilding/unlockdialog.h"

#include "core/gamestats.h"
#include "platform/display/image.h"
#include "scenes/addbuilding/offer.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "utils/admanager.h"
#include "utils/gamecontext.h"
#include "utils/ui/dialog.h"
#include "utils/ui/panels.h"

namespace varnholt {
namespace {

constexpr int firstLevelWithAdverts = 5;
constexpr Vec2 choiceSize{200, 230};
constexpr double choicePitch = 250;
constexpr Millis fadeTime = 100ms;

struct Choice {
    const char* image;
    double scale;
    std::string text;
    std::optional<BuildPrice> price;
};

}  // namespace

void openUnlockDialog(GameContext& game, Scope& owner, const BuildingSpec& spec, Node& button,
                      const std::function<void(std::optional<BuildPrice>)>& onChosen) {
    const ui::Kit& kit = game.kit;
    const BuildPrice money = getUnlockPrice(spec, false);
    const BuildPrice gold = getUnlockPrice(spec, true);
    std::vector<Choice> choices{{"money", 0.6, priceText(game.language, money), money},
                                {"gold", 0.6, priceText(game.language, gold), gold}};
    if (game.gameStats.level >= firstLevelWithAdverts && game.adManager.isAdAvailable())
        choices.push_back({"freegold", 0.5, kit.translate("free"), std::nullopt});

    button.isVisible = false;
    // The cross shows the button again; it acts only while the dialog is open, so never late.
    const auto opened = std::make_shared<ui::Dialog*>();
    // The dialog does not exist yet when this closure is made, so it goes through the shared slot,
    // which is filled as soon as openDialog has returned.
    const auto dismiss = [opened, shown = Handle<Node>(&button)] {
        shown->isVisible = true;
        (*opened)->close({}, fadeTime);
    };
    const auto count = static_cast<double>(choices.size());
    const auto dialog =
        ui::openDialog(kit, owner,
                       {.size = {count * choicePitch + 30, 320},
                        .title = kit.translate("unlock the <>?", getShownName(game.language, spec)),
                        .titleColour = _uiColour1,
                        .isDark = true,
                        .cornerRadius = 14,
                        .lockAlpha = 0,
                        .fadeIn = fadeTime,
                        .onDismiss = dismiss});
    *opened = dialog.get();

    // Centres the row on 0: two choices stand at -125 and 125, three at -250, 0 and 250.
    double x = (1 - count) / 2 * choicePitch;
    for (const Choice& choice : choices) {
        // The word goes into the gap of 50 before a card, so the first card has none.
        if (&choice != &choices.front())
            kit.addLabel(*dialog, {x - choicePitch / 2, 15}, kit.translate("or"), 17, _uiColour2,
                         {.width = choicePitch - choiceSize.x - 8});
        const auto card = dialog->addGroup({x, 22});
        addWell(*card, {-choiceSize.x / 2, -choiceSize.y / 2, choiceSize.x, choiceSize.y})
            ->setStroke(1.5, _uiColour4);
        kit.getImage(*card, choice.image, {0, -22})->setScale(choice.scale);
        // The advert has no price and so counts as payable. A price out of reach changes the
        // colour only; the card still takes the tap.
        const bool canPay = !choice.price || canAfford(game.gameStats, *choice.price);
        kit.addLabel(*card, {0, 78}, choice.text, 20, canPay ? _uiColour1 : lackingColour,
                     {.width = choiceSize.x - 16});
        // The callback and the price are captured by value, as the parameter and the list of
        // choices are gone when the tap comes.
        ui::whenTouchEnds(*card, dialog->whileOpen([dialog, onChosen, price = choice.price] {
            dialog->close({}, fadeTime);
            onChosen(price);
        }));
        x += choicePitch;
    }
}

}  // namespace varnholt
