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
constexpr Vec2 choiceSize{170, 180};
constexpr double choicePitch = 230;
constexpr Millis fadeTime = 100ms;

struct Choice {
    const char* image;
    std::string text;
    std::optional<BuildPrice> price;
};

}  // namespace

void openUnlockDialog(GameContext& game, Scope& owner, const BuildingSpec& spec,
                      const std::function<void(std::optional<BuildPrice>)>& onChosen) {
    const ui::Kit& kit = game.kit;
    const BuildPrice money = getUnlockPrice(spec, false);
    const BuildPrice gold = getUnlockPrice(spec, true);
    std::vector<Choice> choices{{"money", priceText(game.language, money), money},
                                {"gold", priceText(game.language, gold), gold}};
    if (game.gameStats.level >= firstLevelWithAdverts && game.adManager.isAdAvailable())
        choices.push_back({"freegold", kit.translate("free"), std::nullopt});

    const auto count = static_cast<double>(choices.size());
    const auto dialog =
        ui::openDialog(kit, owner,
                       {.size = {count * choicePitch + 40, 270},
                        .title = kit.translate("unlock the <>?", getShownName(game.language, spec)),
                        .titleColour = _uiColour1,
                        .isDark = true,
                        .cornerRadius = 14,
                        .lockAlpha = 0.6,
                        .fadeIn = fadeTime});

    double x = (1 - count) / 2 * choicePitch;
    for (const Choice& choice : choices) {
        if (&choice != &choices.front())
            kit.addLabel(*dialog, {x - choicePitch / 2, 15}, kit.translate("or"), 17, _uiColour2,
                         {.width = choicePitch - choiceSize.x - 8});
        const auto card = dialog->addGroup({x, 18});
        addWell(*card, {-choiceSize.x / 2, -choiceSize.y / 2, choiceSize.x, choiceSize.y})
            ->setStroke(1.5, _uiColour4);
        kit.getImage(*card, choice.image, {0, -20});
        const bool canPay = !choice.price || canAfford(game.gameStats, *choice.price);
        kit.addLabel(*card, {0, 58}, choice.text, 20, canPay ? _uiColour1 : lackingColour,
                     {.width = choiceSize.x - 16});
        ui::whenTouchEnds(*card, dialog->whileOpen([dialog, onChosen, price = choice.price] {
            dialog->close({}, fadeTime);
            onChosen(price);
        }));
        x += choicePitch;
    }
}

}  // namespace varnholt
