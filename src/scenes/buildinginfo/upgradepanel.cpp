/*
 * Shows an upgrade order as a panel with two tabs, one for a single level and one for the top. The
 * constructor builds the fixed parts and showStep fills in what depends on the chosen step, taking
 * its text from describeUpgrade and its price from quoteUpgrade. Nothing is bought here: confirm
 * hands the chosen step to the callback, which has to deal with a player who cannot pay.
 */
#include "scenes/buildinginfo/upgradepanel.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "scenes/citycontext.h"
#include "scenes/shared/pieces.h"
#include "utils/helpers.h"
#include "utils/ui/panels.h"

namespace varnholt {
namespace {

// From the middle of the panel.
constexpr Vec2 panelSize{440, 320};
// The gap between the panel's lower edge and the anchor, which the pointer fills.
constexpr double pointerLength = 16;
constexpr double titleY = -134;
constexpr double tabsY = -90;
constexpr Vec2 tabSize{198, 36};
constexpr Box figuresBox{-204, -62, 408, 145};
constexpr Box priceBox{-204, 92, 408, 54};

}  // namespace

UpgradePanel::UpgradePanel(Display& display, CityContext& game, UpgradeOrder given, Vec2 anchor,
                           std::function<void(UpgradeStep)> onConfirm)
    : Group(display), game(game), order(std::move(given)), onConfirm(std::move(onConfirm)) {
    const ui::Kit& kit = game.kit;
    const BuildingSpec& spec = game.city.buildings(order.shown).spec();
    const double margin = panelSize.x / 2 + 10;
    // The panel keeps 10 units from the sides while its pointer still meets the anchor. For an
    // anchor at (100, 500) the middle goes to x = 230 and y = 500 - 16 - 160 = 324.
    setPosition({mclamp(anchor.x, margin, contentWidth - margin),
                 anchor.y - pointerLength - panelSize.y / 2});

    ui::whenTouchEnds(*ui::createScreenLock(*this, 0.3), [this] { remove(); });
    addMenuPanel(*this, panelSize);
    // Measured from the clamped x, so the pointer slides along the lower edge when the panel could
    // not be centred. In the example above its base is at 100 - 230 = -130.
    const Vec2 base{anchor.x - x, panelSize.y / 2};
    addPanelPointer(*this, base, base + Vec2{0, pointerLength});
    kit.getImage(*this, "close", {panelSize.x / 2 - 28, titleY}, Vec2{36, 36});
    const std::string copies = comma_value(game.city.buildingsPlaced[spec.name]);
    kit.addLabel(*this, {0, titleY},
                 order.isAll ? kit.translate("you have <> of these", copies)
                             : kit.translate("upgrade"),
                 18, _uiColour1, {.width = panelSize.x - 110});

    const auto addTab = [&](double tabX, std::string text, UpgradeStep chosen) {
        return ui::newTabButton(kit, *this,
                                {.position = {tabX, tabsY},
                                 .size = tabSize,
                                 .text = std::move(text),
                                 .noCorners = true,
                                 .onRelease = [this, chosen] { showStep(chosen); }});
    };
    oneLevelTab = addTab(-105, kit.translate("+1  LEVEL"), UpgradeStep::OneLevel);
    maximumTab = addTab(105, kit.translate("MAXIMUM"), UpgradeStep::Maximum);
    // A group of its own, so that showStep can empty it without touching the rest of the panel.
    figures = addGroup();

    const double priceY = priceBox.centre().y;
    // The well around the price confirms just as the button in it does, which makes the touch area
    // larger.
    ui::whenTouchEnds(*addWell(*this, priceBox), [this] { confirm(); });
    // Gold colour marks a kind that was priced in gold, but the upgrade itself is paid in money.
    kit.getImage(*this, "money", {priceBox.x + 30, priceY}, Vec2{40, 40})->fill =
        spec.gold > 0 ? goldColour : Colour{};
    price = kit.addLabel(*this, {priceBox.x + 58, priceY}, "", 20, _uiColour1,
                         {.width = 155, .align = Align::Left});
    button = ui::newButton(
        kit, *this,
        {.position = {priceBox.right() - 96, priceY}, .onRelease = [this] { confirm(); }});
    // Has to follow the tabs, the figures, the price and the button, because it writes to all of
    // them. The price and the button have no text until then.
    showStep(step);

    isHitTestable = true;
    alpha = 0;
    to({.time = 100ms, .alpha = 1});
}

// Also run on each change of tab, so balance, gains and cost are read afresh then; they do not
// follow the city in between.
void UpgradePanel::showStep(UpgradeStep chosen) {
    const ui::Kit& kit = game.kit;
    step = chosen;
    oneLevelTab->setSelected(step == UpgradeStep::OneLevel);
    maximumTab->setSelected(step == UpgradeStep::Maximum);

    const std::int64_t money = game.gameStats.getMoney();
    Facts facts{{kit.translate("you have"), moneyText(static_cast<double>(money))}};
    // The balance is already in the list, so a size of 1 marks the first gain, and only that line
    // carries the label.
    for (std::string& line : describeUpgrade(game.city, order, step))
        facts.push_back({facts.size() == 1 ? kit.translate("provides") : "", std::move(line)});
    figures->clear();
    addFacts(kit, *figures, figuresBox, facts);

    const std::int64_t cost = quoteUpgrade(game.city, order, step).cost;
    price->setText(cost == 0 ? kit.translate("free") : moneyText(static_cast<double>(cost)));
    // A cost equal to the balance is affordable: with 500 in hand, 500 shows UPGRADE and 501 shows
    // GET MONEY. Only the look changes, and the button confirms either way.
    price->fill = cost <= money ? _uiColour1 : lackingColour;
    button->setText(cost <= money ? kit.translate("UPGRADE") : kit.translate("GET MONEY"));
}

void UpgradePanel::confirm() {
    remove();
    onConfirm(step);
}

void UpgradePanel::dispose() {
    // Releases the callback together with whatever it has captured, so that the panel does not
    // keep it alive.
    onConfirm = nullptr;
    Group::dispose();
}

}  // namespace varnholt
