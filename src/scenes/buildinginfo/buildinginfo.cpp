/*
 * Runs the panel of one placed building, with a picture and title that are drawn once and a
 * content group that is cleared and rebuilt whenever the shown copy or its level changes. The
 * problems found for the copy steer the pages, the warning band and the choice of buttons. A
 * button closes the overlay with a result, hands over to another request, asks for confirmation or
 * opens the upgrade panel. Upgrades change the city at once and are collected in a list, which
 * onExit settles when the overlay ends.
 */
#include "scenes/buildinginfo/buildinginfo.h"

#include "city/model/city.h"
#include "city/model/queries.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/emitter.h"
#include "platform/display/text.h"
#include "scenes/buildinginfo/finishupgrade.h"
#include "scenes/buildinginfo/pages.h"
#include "scenes/buildinginfo/upgradepanel.h"
#include "scenes/citycontext.h"
#include "scenes/shared/handover.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/questions.h"
#include "scenes/shared/thumbnail.h"
#include "utils/helpers.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt {
namespace {

// From the middle of the panel.
constexpr Vec2 panelSize{840, 380};
constexpr double titleY = 27 - panelSize.y / 2;
// Ends at x = -49, just left of the pages, and at y = 160, which is 30 above the panel's lower
// edge and leaves room for the buttons that straddle that edge.
constexpr Box pictureField{-405, -138, 356, 298};
// Pages of 465 end at x = 418 from here, just inside the panel's right edge at 420.
constexpr Vec2 pagesTopLeft{-47, -138};
constexpr double copiesLineHeight = 40;
constexpr Vec2 buttonSize{200, 44};
constexpr double buttonPitch = 230;

ThumbnailFit pictureFitOf(const BuildingSpec& spec) {
    return {.width = 340,
            .height = 310,
            .oneTile = isBuildingAWall(spec.name) ? 1.5 : 2,
            .twoTiles = 1.5};
}

}  // namespace

// The spec is read through tile(), which needs context and position. The order in which the class
// declares its members ensures that, so they must stay declared before spec.
BuildingInfo::BuildingInfo(CityContext& game, const request::BuildingInfo& request)
    : Overlay(game, "buildinginfo"), context(game), position{request.x, request.y},
      spec(tile().spec()), isUpgradeMode(request.isUpgrade) {
    ui::createScreenLock(*view, 0.4);
    panel = view->addGroup(kit.screen().centre());
    addMenuPanel(*panel, panelSize);

    const bool hasCopies = game.city.buildingsPlaced[spec.name] > 1;
    // With copies the picture gives up 46 of its 298 in height: 40 for the line with the arrows
    // and 6 as a gap above it.
    Box field = pictureField;
    if (hasCopies)
        field.height -= copiesLineHeight + 6;
    picture =
        addStagedThumbnail(game, *panel, spec, field, pictureFitOf(spec), tile().mirrorBuilding);
    drawTitle();
    if (hasCopies)
        drawCopiesLine();
    // Made after the picture, so that the warning band lies over it, and kept apart from it, so
    // that clearing the content leaves picture, title and copies line alone.
    content = panel->addGroup();
    drawBuildingInfo();
}

void BuildingInfo::onExit() {
    // Paid levels must be recalculated and saved, whatever else the overlay answers.
    if (upgraded.empty())
        return;
    // An overlay that ends without an answer reports the upgrades as its answer. Any other answer
    // is kept, such as the request for money when a later upgrade was too dear, and the upgrades
    // are then finished right here.
    OverlayResult& answer = game.gameStats.overlayEndedResult;
    if (std::holds_alternative<result::None>(answer))
        answer = result::Upgrade{upgraded};
    else
        finishUpgrade(context, {upgraded});
}

void BuildingInfo::drawTitle() {
    const auto title = kit.addLabel(*panel, {0, titleY}, getShownName(game.language, spec), 23,
                                    _uiColour1, {.width = panelSize.x - 240});
    ui::addCloseCross(
        kit, *panel, {panelSize.x / 2 - 30, titleY}, [this] { close(); }, 40, ui::white);
    if (!canRenameBuilding(spec.name))
        return;
    // The title lies outside the content group, so no redraw reaches it and a new name must be
    // written into the label itself.
    const auto showName = [this, title] { title->setText(getShownName(game.language, spec)); };
    ui::whenTouchEnds(*kit.getImage(*panel, "rename", {panelSize.x / 2 - 80, titleY}, Vec2{38, 38}),
                      [this, showName] { renameBuilding(context, scope, spec, showName); });
}

void BuildingInfo::drawCopiesLine() {
    constexpr Box line{pictureField.x, pictureField.y + pictureField.height - copiesLineHeight,
                       pictureField.width, copiesLineHeight};
    const BuildingCounts& placed = context.city.buildingsPlaced;
    addWell(*panel, line);
    kit.addLabel(*panel, line.centre(),
                 kit.translate("you have <> of these", comma_value(placed[spec.name])), 15,
                 isBadForRanking(placed, spec.name) ? lackingColour : _uiColour6,
                 {.width = line.width - 110});

    // The finder starts from the position at the time of the tap, not from the one at the time of
    // drawing, so repeated taps walk on from copy to copy although the arrows are drawn only once.
    const auto addArrow = [&](const char* image, double x, auto findCopy) {
        ui::whenTouchEnds(*kit.getImage(*panel, image, {x, line.centre().y}, Vec2{44, 44}),
                          [this, findCopy] {
                              stepTo(findCopy(context.city, position.x, position.y, spec.name));
                          });
    };
    addArrow("previous", line.x + 26, getPreviousBuilding);
    addArrow("next", line.right() - 26, getNextBuilding);
}

// Must run after any change of position or upgrade level. The problems are found once and handed
// on, so that band, pages and buttons agree with each other.
void BuildingInfo::drawBuildingInfo() {
    content->clear();
    const Problems problems = findProblems(context.city, tile());
    content->add<InfoPages>(kit, context.city, tile(), problems.message.has_value())
        ->setPosition(pagesTopLeft);
    drawProblems(problems);

    const std::vector<InfoButton> buttons = chooseButtons(context.city, tile(), problems);
    // Centres the row on the panel's lower edge: one button stands at 0, two at -115 and 115,
    // three at -230, 0 and 230.
    Vec2 at{(1 - static_cast<double>(buttons.size())) / 2 * buttonPitch, panelSize.y / 2};
    for (const InfoButton button : buttons) {
        addButton(button, at, problems);
        at.x += buttonPitch;
    }
}

void BuildingInfo::drawProblems(const Problems& problems) {
    if (!problems.message)
        return;
    // Over the sky of the picture, where it hides no figure of the pages on either side.
    constexpr double inset = 6;
    const Box band{pictureField.x + inset, pictureField.y + inset, pictureField.width - 2 * inset,
                   48};
    content->addRect(band.centre(), {band.width, band.height}, warningBandColour, 6);
    kit.addText(*content, band.centre(), *problems.message, 16, _uiColour1,
                {.width = band.width - 16, .maxHeight = band.height - 4});

    // The bubbles that the map shows over such a building, in a row under the message.
    constexpr double iconSide = 46;
    // Images are placed by their middle, hence the half sides; the icons follow each other at a
    // pitch of 50.
    Vec2 at{band.x + iconSide / 2, band.bottom() + 4 + iconSide / 2};
    for (const char* icon : problems.icons) {
        kit.getImage(*content, icon, at, Vec2{iconSide, iconSide});
        at.x += iconSide + 4;
    }
}

void BuildingInfo::addButton(InfoButton button, Vec2 at, const Problems& problems) {
    const auto add = [&](std::string text, Action action) {
        ui::newButton(kit, *content,
                      {.position = at,
                       .size = buttonSize,
                       .text = std::move(text),
                       .fontSize = 15,
                       .onRelease = std::move(action)});
    };
    switch (button) {
    case InfoButton::GoldExchange:
        return add(kit.translate("TRADING"), [this] {
            handOver(context, request::BuyIap{request::BuyIap::BuyWhat::ExchangeGold});
        });
    case InfoButton::ResourceTrading:
        return add(kit.translate("TRADING"), [this] {
            handOver(context, request::CityStats{request::CityStats::ShowWhat::Trading});
        });
    case InfoButton::Delete:
        return add(kit.translate("DELETE"), [this] {
            // The tile is noted when DELETE is released, so the confirmation applies to the copy
            // that was shown at that moment.
            confirmRemoval(context, scope, spec,
                           [this, doomed = result::Tile{position.x, position.y}] {
                               close(result::Delete{doomed});
                           });
        });
    case InfoButton::Play:
        return add(kit.translate("PLAY"), [this] { close(result::PlayMiniGame{spec.name}); });
    case InfoButton::FixIt:
        // The resource is copied because the problems live only as long as the drawing. value()
        // throws on an empty optional, so this button may only be chosen while fixit is set, as
        // chooseAction sees to.
        return add(kit.translate("FIX IT"),
                   [this, lacking = problems.fixit.value()] { close(result::Fixit{lacking}); });
    case InfoButton::Upgrade: {
        // The order is made on release and not while drawing, so it is based on the position at
        // that time.
        const auto open = [this, at] { showUpgradePanel(orderUpgrade(position), at); };
        // Reading the flag also clears it, so the panel opens by itself once and not again after
        // each redraw. The flag stays set until an Upgrade button is drawn. The short delay
        // matters because the first drawing happens inside the constructor.
        if (std::exchange(isUpgradeMode, false))
            scope.after(1ms, open);
        return add(kit.translate("UPGRADE"), open);
    }
    case InfoButton::UpgradeAll:
        return add(kit.translate("UPGRADE ALL"),
                   [this, at] { showUpgradePanel(orderUpgradeOfAll(context.city, position), at); });
    case InfoButton::Close:
        return add(kit.translate("CLOSE"), [this] { close(); });
    }
}

// When no other copy is found, the position stays and the same building is drawn again.
void BuildingInfo::stepTo(std::optional<GridPoint> copy) {
    position = copy.value_or(position);
    drawBuildingInfo();
    context.cityView.centreOn(position.x, position.y);
}

// The button's place is relative to the panel, so the panel's own position is added to get a place
// in the view; taking off half the button's height gives its upper edge. The order is copied into
// the closure, as the reference need not outlive this call.
void BuildingInfo::showUpgradePanel(const UpgradeOrder& order, Vec2 button) {
    view->add<UpgradePanel>(context, order, panel->position() + button - Vec2{0, buttonSize.y / 2},
                            [this, order](UpgradeStep step) { upgrade(order, step); });
}

// The price is checked before anything is applied, so a refused step changes nothing. A price
// equal to the money in hand is accepted. Upgrades paid for earlier in the same opening stay in
// the list for onExit.
void BuildingInfo::upgrade(const UpgradeOrder& order, UpgradeStep step) {
    if (quoteUpgrade(context.city, order, step).cost > game.gameStats.getMoney())
        return close(result::GetMoney{});

    const UpgradeQuote paid = applyUpgrade(context.city, order, step);
    for (const GridPoint at : order.copies) {
        // A copy can rise several levels in one opening, but is listed once.
        if (std::ranges::count(upgraded, result::Tile{at.x, at.y}) == 0)
            upgraded.push_back({at.x, at.y});
        if (game.gameStats.buildingsHidden)
            context.cityView.tile(at).showEyeTool(true);
    }

    // While the shown copy can still rise, the panel stays open with fresh figures. At the top
    // level it closes and the cost and experience float over the building on the map instead.
    if (tile().upgrade < maxUpgrade) {
        drawBuildingInfo();
        playUpgradeEffect();
        return;
    }
    std::string text = comma_value(paid.xp) + kit.translate("xp");
    if (paid.cost > 0)
        text = fmt::format("-{}, {}", comma_value(static_cast<double>(paid.cost)), text);
    context.cityView.animateText(position.x, position.y, std::move(text), 200ms);
    close();
}

void BuildingInfo::playUpgradeEffect() {
    // The sparks hang on the panel and not on the content, so a redraw after the next upgrade does
    // not cut them off; they have to remove themselves instead.
    const auto sparks =
        panel->addEmitter("effects/upgradebuilding.json", picture->position() - Vec2{0, 30});
    // Taller pictures get faster sparks: a height of 200 at a scale of 0.5 gives 150 + 50 = 200.
    sparks->settings.speed = 150 + spec.height * picture->yScale / 2;
    sparks->settings.sourcePositionVariance.x = 15.0 * spec.size;
    sparks->alpha = 0;
    sparks->to({.time = 3s, .alpha = 1, .easing = easing::outExpo});
    sparks->scope().after(10s, [sparks] { sparks->remove(); });
}

// Looked up on each call and not stored, because stepping changes the position.
const Building& BuildingInfo::tile() const {
    return context.city.buildings(position);
}

}  // namespace varnholt
