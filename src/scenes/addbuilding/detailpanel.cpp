/*
 * Builds the panel that shows one building kind in detail, from its picture and price to the main
 * button. addDetailPanel makes a group with a screen lock, the panel and up to two chevrons, and
 * has a short-lived PanelDrawing fill the panel part by part. That object works out the offer and
 * the number of copies once, and its parts choose their looks from them. Nothing here redraws them
 * later, so a change in purse or level needs a new panel. What the player does leaves through the
 * callbacks in DetailOptions.
 */
#include "scenes/addbuilding/detailpanel.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "scenes/citycontext.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/pieces.h"
#include "scenes/shared/thumbnail.h"
#include "utils/helpers.h"
#include "utils/ui/button.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "utils/warehouse.h"

namespace varnholt {
namespace {

// From the middle of the panel.
constexpr Vec2 panelSize{750, 390};
// Heights grow downwards from the panel's middle, so its upper edge is at -195 and the title lies
// 27 below that, at -168.
constexpr double titleY = 27 - panelSize.y / 2;
constexpr Box pictureField{-360, -143, 300, 258};
constexpr Box purseBox{-46, -143, 406, 30};
constexpr Box factsBox{-46, -109, 406, 224};
constexpr Box barBox{-360, 124, 720, 40};
constexpr ThumbnailFit pictureFit{.width = 170, .height = 180, .oneTile = 1, .twoTiles = 0.7};

/// Draws the body of the panel.
struct PanelDrawing {
    CityContext& game;
    const ui::Kit& kit;
    Group& panel;
    const BuildingSpec& spec;
    const DetailOptions& options;
    const Offer offer = getOffer(game.city, spec);
    const int copies = game.city.buildingsPlaced[spec.name];

    void drawTitle() const {
        // A width of 510 reaches 255 to either side of the middle. The rename picture begins at
        // 295 - 19 = 276, so a long name stays clear of it.
        kit.addLabel(panel, {0, titleY}, getShownName(game.language, spec), 23, _uiColour1,
                     {.width = panelSize.x - 240});
        // The cross gets no handler of its own, unlike the rename picture; closing hangs on the
        // screen lock in addDetailPanel.
        kit.getImage(panel, "close", {panelSize.x / 2 - 30, titleY}, Vec2{40, 40});
        if (canRenameBuilding(spec.name))
            ui::whenTouchEnds(
                *kit.getImage(panel, "rename", {panelSize.x / 2 - 80, titleY}, Vec2{38, 38}),
                options.onRename);
    }

    void drawPicture() const {
        const auto picture = addStagedThumbnail(game, panel, spec, pictureField, pictureFit);
        if (offer == Offer::OwnedAlready)
            greyOut(*picture);
    }

    void drawFigures() const {
        const GameStats& stats = game.gameStats;
        const bool isGold = getBuildPrice(game.city, spec.name).isGold;
        addWell(panel, purseBox);
        addFacts(kit, panel, purseBox,
                 {{kit.translate("you have"),
                   isGold ? goldText(game.language, static_cast<double>(stats.getGold()))
                          : moneyText(static_cast<double>(stats.getMoney()))}});
        kit.getImage(panel, isGold ? "gold" : "money", {purseBox.right() - 22, purseBox.centre().y},
                     Vec2{28, 28});
        addFacts(kit, panel, factsBox, describeOffer(game.city, spec));
    }

    void drawBar() const {
        addWell(panel, barBox);
        const double y = barBox.centre().y;
        const auto xp = kit.addLabel(panel, {barBox.x + 12, y},
                                     kit.translate("xp") + " " + comma_value(spec.xp), 14,
                                     _uiColour6, {.width = 90, .align = Align::Left});
        const double x = xp->bounds().right() + 16;
        // The effects come before the text beside them, because the count's label gets just the
        // width left between xp and effectsX, less a gap of 8.
        const double effectsX =
            addEffects(kit, panel, {barBox.x, barBox.y, barBox.width - 12, barBox.height},
                       {spec.resources(), spec.pollution, spec.happiness, true, 10});
        // Owning comes first: a kind that stands in the city shows its count even if its level is
        // not reached yet. The padlock and that level need a locked kind without copies; an
        // unlocked one without copies leaves the space empty.
        if (copies > 0) {
            const bool isTooMany = isBadForRanking(game.city.buildingsPlaced, spec.name);
            kit.addLabel(panel, {x, y}, kit.translate("you have <> of these", comma_value(copies)),
                         14, isTooMany ? lackingColour : _uiColour2,
                         {.width = effectsX - x - 8, .align = Align::Left});
        } else if (!isBuildingUnlocked(game.gameStats, spec)) {
            kit.getImage(panel, "padlock", {x + 9, y}, Vec2{18, 26});
            kit.addLabel(panel, {x + 24, y}, std::to_string(spec.unlock), 15, _uiColour1,
                         {.width = 60, .align = Align::Left});
        }
    }

    /// Like flags on the panel's upper edge.
    void drawBands() const {
        // The first band is centred 17 above the upper edge, at -212. Bands are 24 high and y
        // moves up by 27, so a second one goes to -239 with a gap of 3 between them. A lone band
        // takes the lower place.
        double y = -panelSize.y / 2 - 17;
        const auto addBand = [&](std::string text, Colour back, Colour ink) {
            const auto band = panel.addRect({panelSize.x / 2, y}, {0, 24}, back, 12);
            const auto label = kit.addLabel(panel, {panelSize.x / 2 - 16, y}, std::move(text), 14,
                                            ink, {.width = 560, .align = Align::Right});
            // The width depends on the translated text, so the band is made first, to lie behind
            // its label, and sized afterwards. Held at its right end, it grows to the left: a
            // label 200 wide gives 232, with 16 to spare at each end.
            band->anchorX = 1;
            band->width = label->width + 32;
            y -= 27;
        };
        if (spec.gold > 0 && !isBuildingATree(spec.name))
            addBand(kit.translate("this building has free upgrades"), _uiColour6, _uiColour3);
        if (const auto requirement = getRequirement(game.city, spec))
            addBand(*requirement, warningBandColour, _uiColour1);
    }

    void drawWarehouseShortcut() const {
        const int stored = Warehouse(game.gameStats).getCountOfBuilding(spec.name);
        if (stored == 0)
            return;
        const auto shortcut = panel.addGroup({pictureField.x + 32, pictureField.bottom() - 30});
        kit.getImage(*shortcut, "warehouse")->setScale(0.5);
        addCountBadge(kit, *shortcut, {20, -18}, stored);
        ui::whenTouchEnds(*shortcut, options.onWarehouse);
    }

    void drawButton() const {
        const std::string text = offer == Offer::Unlock     ? kit.translate("UNLOCK")
                                 : offer == Offer::GetGold  ? kit.translate("GET GOLD")
                                 : offer == Offer::GetMoney ? kit.translate("GET MONEY")
                                                            : kit.translate("BUILD");
        const auto button = ui::newButton(kit, panel,
                                          {.position = {0, panelSize.y / 2},
                                           .size = {200, 46},
                                           .text = text,
                                           .fontSize = 16,
                                           .disabled = offer == Offer::OwnedAlready});
        // The handler outlives this drawing, so it copies the offer and the callback instead of
        // reaching through `this`. It hands over the offer that the button's text was chosen from,
        // even if the purse has changed since.
        button->onRelease = [offer = offer, act = options.onOffer, button] { act(offer, *button); };
    }

    void drawRibbon() const {
        if (!spec.isNew || game.gameStats.startVersion >= buildVersion || copies > 0)
            return;
        const Vec2 centre = Vec2{29, 29} - panelSize * 0.5;
        kit.getImage(panel, "newbuilding", centre);
        kit.addLabel(panel, centre - Vec2{8, 8}, kit.translate("new"), 12, ui::white, {.width = 42})
            ->rotation = -45;
    }
};

/// The touch must also begin on it: the one that opens a panel may end anywhere.
void whenPressedAndReleased(Node& node, Action action) {
    node.swallowTouches();
    // isHeld lives inside the handler, hence `mutable`. The finger that opened the panel sent no
    // Began here, so its release finds isHeld false and does nothing. std::exchange stands before
    // the test for Ended, so a touch that is over in another way clears the hold too.
    node.onTouch([action = std::move(action), isHeld = false](const TouchEvent& event) mutable {
        if (event.phase == TouchPhase::Began)
            isHeld = true;
        else if (event.isOver() && std::exchange(isHeld, false) && event.phase == TouchPhase::Ended)
            action();
        return true;
    });
}

void addChevron(const ui::Kit& kit, Group& parent, ui::Pointing direction, const Action& action) {
    if (!action)
        return;
    const Screen screen = kit.screen();
    const double x = screen._originX + (direction == ui::Pointing::Left ? 20 : screen._w - 20);
    whenPressedAndReleased(
        *ui::getChevron(kit, parent, {x, screen.centre().y - 20}, {200, 30}, direction), action);
}

}  // namespace

Handle<Group> addDetailPanel(CityContext& game, Group& parent, const BuildingSpec& spec,
                             const DetailOptions& options) {
    const auto whole = parent.addGroup();
    // Goes in before the panel and the chevrons so that it lies beneath them and leaves them their
    // touches.
    whenPressedAndReleased(*ui::createScreenLock(*whole, 0), options.onClose);

    // Puts the panel's left edge 84 to the right of the card's origin and its middle 141 above it.
    // The pointer, at 115 in the panel, is thus 26 above that origin and reaches 16 out from the
    // edge.
    const auto panel = whole->addGroup(options.card + Vec2{84 + panelSize.x / 2, -141});
    addMenuPanel(*panel, panelSize);
    addPanelPointer(*panel, {-panelSize.x / 2, 115}, {-panelSize.x / 2 - 16, 115});
    const PanelDrawing drawing{game, game.kit, *panel, spec, options};
    drawing.drawPicture();
    drawing.drawTitle();
    drawing.drawFigures();
    drawing.drawBar();
    drawing.drawBands();
    drawing.drawWarehouseShortcut();
    drawing.drawButton();
    drawing.drawRibbon();
    if (options.fadesIn) {
        // The panel is set back by 16 before its target is read, so x + 16 is exactly the place it
        // was given.
        panel->alpha = 0;
        panel->x -= 16;
        panel->to({.time = 130ms, .x = panel->x + 16, .alpha = 1, .easing = easing::outQuad});
    }

    addChevron(game.kit, *whole, ui::Pointing::Left, options.onPrevious);
    addChevron(game.kit, *whole, ui::Pointing::Right, options.onNext);
    return whole;
}

}  // namespace varnholt
