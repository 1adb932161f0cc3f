/*
 * Fills the popup of a selected building with its outline, a plaque of name and figures, and the
 * buttons around it; advanced mode adds coverage bars and the pollution map. The constructor draws
 * it all in one pass, and addPlaque must run before addButtons, which places the buttons around
 * the box it returns. The bubble keeps only the anchor, and tile() looks the building up at each
 * use. Buttons, move arrows and the area of effect appear only on the player's own map.
 */
#include "scenes/level/tools/popups/infobubble.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/text.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/placing/placing.h"
#include "scenes/level/tools/marking.h"
#include "scenes/level/tools/popups/advancedinfo.h"
#include "scenes/level/tools/popups/outline.h"
#include "scenes/level/tools/workbench.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/wording.h"
#include "utils/helpers.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"

namespace varnholt {

namespace {

using BuyWhat = request::BuyIap::BuyWhat;

constexpr double plaqueWidth = 190;
constexpr double plaqueTop = 6;
constexpr double plaqueMargin = 12;

double nameSize(const std::string& name, const Language& language) {
    // Bytes are counted, not letters, so names in scripts with several bytes to a letter shrink
    // sooner. In English a name of 15 bytes gets size 14 and one of 23 gets 12; in other languages
    // they get 13 and 11.
    const std::size_t bytes = name.size();
    const double size = bytes >= 23 ? 12 : bytes >= 18 ? 13 : bytes >= 13 ? 14 : 15;
    return language.getLanguage() == "en" ? size : size - 1;
}

std::string figuresOf(const Building& tile, const ui::Kit& kit) {
    // Figures of zero get no line, so the result may be empty; addPlaque then leaves the second
    // text out.
    std::vector<std::string> lines;
    if (tile.rt_residential > 0)
        lines.push_back(kit.translate("residents") + " " + comma_value(tile.rt_residential));
    if (tile.rt_jobs > 0)
        lines.push_back(kit.translate("employs") + " " + comma_value(tile.rt_jobs));
    if (tile.upgrade > 0)
        lines.push_back(kit.translate("level <>", tile.upgrade));
    return join(lines, "\n");
}

bool isFoundersHall(const Building& tile) {
    return isIrreplaceable(tile.building.name());
}

bool isUpgradeBlocked(const Building& tile, double gameTime) {
    // timeLastYield can lie ahead of gameTime, and until the game time reaches it the building
    // can't be upgraded.
    return tile.upgrade >= maxUpgrade || tile.warning() != Warning::None ||
           tile.timeLastYield > gameTime || isFoundersHall(tile);
}

}  // namespace

InfoBubble::InfoBubble(Display& display, Workbench& bench, GridPoint anchor)
    : MapPopup(display, bench), anchor(anchor) {
    const GameStats& stats = level.gameStats;
    const CityService service = tile().spec().cityService;
    moveTo(anchor);
    keepClearOf(tile().spec().height);

    if (stats.myMap)
        getMoveArrows(level.kit.assetsManager, *this, tile().size(), _uiColour1);
    const Outline outline = addOutline(level, *this, tile().building, tile().mirrorBuilding);
    showAnimations(false);

    const Box plaque = addPlaque();
    if (stats.myMap)
        addButtons(plaque);
    mainPanel().alpha = 0;
    mainPanel().to({.time = 150ms, .alpha = 1});

    if (stats.myMap && stats.showAoE && service != CityService::None) {
        highlightSameService(level, service, anchor, true);
        addAreaOfEffect(level, *this, {}, tile(), true);
    }
    if (stats.advancedMode) {
        // outline.image is the bubble's own picture of the building, so the service colour does
        // not touch the image on the map.
        if (coversTiles(service))
            outline.image->effect = effects::colourise(serviceColour(service));
        // The panel's origin is raised by the building's height, and the bars stack upwards from
        // there.
        addCoveragePanel(level, *addPanel({0, _tileH / 2 - tile().spec().height}), tile());
        showPollutionMap(level, tile());
    }
}

const Building& InfoBubble::tile() const {
    return level.city.buildings(anchor);
}

void InfoBubble::showAnimations(bool areShown) const {
    // The sprites are only made transparent and not removed, so the same method can show them
    // again.
    for (const Handle<Sprite>& animation : level.cityView.tile(anchor).buildingAnimations)
        animation->alpha = areShown ? 1 : 0;
}

Box InfoBubble::addPlaque() {
    const ui::Kit& kit = level.kit;
    const ui::TextOptions box{.width = plaqueWidth - 2 * plaqueMargin,
                              .anchor = ui::VerticalAnchor::Top};
    const std::string name = getShownName(kit.language, tile().spec());
    // This is the running lower edge of the content. Each text hangs from its top and pushes the
    // edge down by its height, so a name that wraps makes the plaque taller.
    double bottom = plaqueTop + plaqueMargin;
    bottom +=
        kit.addText(mainPanel(), {0, bottom}, name, nameSize(name, kit.language), _uiColour3, box)
            ->height;
    if (const std::string figures = figuresOf(tile(), kit); !figures.empty())
        bottom +=
            kit.addText(mainPanel(), {0, bottom}, figures, 12, Colour::grey(0.35), box)->height;

    const Box plaque{-plaqueWidth / 2, plaqueTop, plaqueWidth, bottom + plaqueMargin - plaqueTop};
    // The image can only be sized once the texts are laid out, so it is added last and then sent
    // behind them. Texts of 50 in all end at 68 and give a plaque 74 high, which is 50 and two
    // margins of 12.
    mainPanel()
        .addImage("images/buildingpopup.png", plaque.centre(), Vec2{plaque.width, plaque.height})
        ->toBack();
    return plaque;
}

void InfoBubble::addButtons(const Box& plaque) {
    // Distance from the plaque's edge to a button's centre: half an icon and a gap of 3. The two
    // lower buttons stand this far to either side of the middle, which leaves 6 between them.
    constexpr double reach = _iconSize / 2 + 3;
    const double middle = plaque.centre().y;
    const double below = plaque.bottom() + reach;

    if (isFoundersHall(tile()))
        addButton(Icon::Statistics, {plaque.x - reach, middle},
                  [this] { openOverlay(level, request::CityStats{}); });
    else
        addButton(Icon::Advisor, {plaque.x - reach, middle}, [this] {
            openOverlay(level, request::BuildingInfo{anchor.x, anchor.y});
        });

    // A building with a mini game shows the play button in the place of the upgrade button, so it
    // can't be upgraded from this bubble.
    if (const BuildingId id = tile().building; hasMiniGame(id.name()))
        addButton(Icon::Play, {-reach, below},
                  [this, id] { bench.events.launchMiniGame.emit(id.name()); });
    else
        addUpgradeButton({-reach, below});

    const Action startDeleting = [this] { bench.takeUp<Marking>(UiMode::Delete, anchor); };
    // The founders' hall keeps the button in its place but without an action, in line with
    // Marking, which refuses to mark irreplaceable buildings for deletion.
    addButton(Icon::Delete, {reach, below}, isFoundersHall(tile()) ? nullptr : startDeleting);

    const bool isUnique = isFoundersHall(tile()) || isSingularBuilding(tile().building.name());
    addButton(Icon::Build, {plaque.right() + reach, middle},
              isUnique ? nullptr : Action([this] { copy(); }));
}

void InfoBubble::addUpgradeButton(Vec2 pos) {
    // Both answers are taken once, when the bubble is built, so the look of the button and its tap
    // agree.
    const bool isBlocked = isUpgradeBlocked(tile(), level.gameStats.gameTime);
    const bool lacksMoney = level.gameStats.getMoney() < getUpgradeCost(tile());
    const auto button = addButton(Icon::Upgrade, pos, [this, isBlocked, lacksMoney] {
        // The button is grey in both cases but answers differently: a blocked upgrade ignores the
        // tap, while a lack of money leads to the exchange.
        if (isBlocked)
            return;
        if (lacksMoney)
            openOverlay(level, request::BuyIap{BuyWhat::Exchange});
        else
            openOverlay(level, request::BuildingInfo{anchor.x, anchor.y, true});
    });
    if (isBlocked || lacksMoney)
        button->effect = effects::grayscale();
}

void InfoBubble::copy() {
    const Order order = makeOrder(level.city, tile().building);
    bench.hideOverlays();
    // The overlays are hidden whether or not the order can be paid. If it can't, the purchase
    // overlay opens for the currency of the price: ExchangeGold when the order costs gold,
    // otherwise Exchange.
    if (canAfford(level.city, order))
        startPlacingBuilding(bench, order, {.beside = anchor});
    else
        openOverlay(level,
                    request::BuyIap{order.gold > 0 ? BuyWhat::ExchangeGold : BuyWhat::Exchange});
}

}  // namespace varnholt
