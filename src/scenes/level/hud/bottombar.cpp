/*
 * Builds the bottom bar from a left and a right group that are laid against the screen's ends, and
 * two columns that open from the tools and more buttons. The buttons are entered in a map by icon,
 * through which showButtons and other code reach them. Most presses are wrapped as actions that
 * test at the time of the press whether they may act. Visibility and badges are worked out from
 * GameStats by separate update calls, so these have to be made when the state changes.
 */
#include "scenes/level/hud/bottombar.h"

#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "platform/display/image.h"
#include "platform/display/transition.h"
#include "scenes/level/gridview/gridview.h"
#include "scenes/level/hud/actions.h"
#include "scenes/level/hud/badge.h"
#include "scenes/level/hud/badgecounts.h"
#include "scenes/level/hud/column.h"
#include "scenes/level/hud/eyebutton.h"
#include "scenes/level/hud/freegoldbutton.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/hudbutton.h"
#include "scenes/level/hud/topbar.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "scenes/level/overview.h"
#include "scenes/level/rewards/adverts.h"
#include "scenes/shared/tutorialsteps.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"
#include "utils/warehouse.h"

namespace varnholt {

namespace {

// From the left end of the bar.
constexpr Vec2 buildAt{40, -3};
constexpr Vec2 toolsAt{107, 0};
constexpr Vec2 eyeAt{169, 0};
constexpr Vec2 gridViewAt{231, 0};
// From its right end.
constexpr Vec2 helpAt{-288, 0};
constexpr Vec2 advisorAt{-226, 0};
constexpr Vec2 warehouseAt{-164, 0};
constexpr Vec2 moreAt{-102, 0};
constexpr Vec2 leaderboardAt{-38, 0};
constexpr Vec2 freeGoldAt{-38, -72};

// Added to a button's centre, this puts the badge at the upper right corner.
constexpr Vec2 badgeOffset{20, -21};
/// Between an open column and the top bar.
constexpr double columnGap = 4;

constexpr int firstLevelWithoutHelp = 10;

struct ToolIcon {
    Icon icon;
    UiMode tool;
};
// The order here is the order of places in the column.
constexpr std::array<ToolIcon, 7> toolIcons{{{Icon::Road, UiMode::Road},
                                             {Icon::RoadUpgrade, UiMode::RoadUpgrade},
                                             {Icon::Path, UiMode::Path},
                                             {Icon::PathUpgrade, UiMode::PathUpgrade},
                                             {Icon::Water, UiMode::Water},
                                             {Icon::Texture, UiMode::Texture},
                                             {Icon::Bulldoze, UiMode::Bulldoze}}};

}  // namespace

BottomBar::BottomBar(Display& display, LevelContext& level) : HudBar(display), level(level) {
    alpha = 0;
    left = addGroup();
    right = addGroup();
    addLeftButtons();
    addRightButtons();
    addToolsColumn();
    addMoreColumn();
    // Has to come after all the buttons are made, since it looks them up by icon and expects each
    // to be there.
    showButtons();
    scope().after(10s, [this] { checkNotifications(); });
}

void BottomBar::layOut(const Screen& screen, const TopBar& topBar, double barsApart) {
    // The two sides are placed first because the columns take their x from them. On a screen 1000
    // wide with origin 0, the tools column stands at 107 and the more column at 898.
    left->x = screen._originX;
    right->x = screen._originX + screen._w;
    toolsColumn->x = left->x + toolsAt.x;
    moreColumn->x = right->x + moreAt.x;
    // On a screen as low as the content, or wider, seven places reach up to the top bar.
    for (HudColumn* column : {toolsColumn.get(), moreColumn.get()})
        column->fit(topBar.clearTopFor(column->x, column->halfWidth(), columnGap) - barsApart);
}

Handle<Node> BottomBar::button(Icon icon) const {
    // Throws if no button was entered for the icon.
    return buttons.at(icon);
}

Handle<Image> BottomBar::addButton(Group& side, Icon icon, Vec2 centre, Action action,
                                   double size) {
    const auto image = addIcon(side, icon, centre, size);
    whenPressed(*image, level, std::move(action));
    // One entry for each icon: a second button with the same icon would take the first one's place
    // in the map.
    buttons[icon] = image;
    return image;
}

Action BottomBar::does(void (*action)(LevelContext&)) const {
    return [this, action] { action(level); };
}

Action BottomBar::opens(OverlayRequest request) const {
    // The request is kept in the action and not moved out, so the button works on every press.
    return [this, request = std::move(request)] {
        if (level.hud.beginAction())
            openOverlay(level, request);
    };
}

void BottomBar::addLeftButtons() {
    addButton(*left, Icon::Build, buildAt, does(onBuildButtonPress), _iconSize + 10);
    addButton(*left, Icon::Tools, toolsAt, [this] {
        // Tested at the press, as the answer changes with the tutorial's step and the state of the
        // display.
        if (canUseTools(level))
            openColumn(*toolsColumn);
    });
    eyeButton = left->add<EyeButton>(level, eyeAt);
    // This button makes its own picture instead of going through addButton, so it is entered by
    // hand for showButtons to find.
    buttons[Icon::Eye] = eyeButton;
    addButton(*left, Icon::GridView, gridViewAt, does(onGridViewButtonPress));
    // The build icon is larger than the others, so the badge sits further out: at {64, -28.2} from
    // the bar's left end.
    newBuildingsBadge = left->add<Badge>(level.kit, buildAt + badgeOffset * 1.2);
}

void BottomBar::addRightButtons() {
    const ui::Kit& kit = level.kit;
    // Made before the help button, so that it turns behind it.
    helpHighlight = kit.getImage(*right, "sunburst", helpAt, Vec2{120, 120});
    helpHighlight->to({.time = 15s, .rotation = 360, .iterations = 0});
    freeGoldButton = right->add<FreeGoldButton>(level, freeGoldAt, [this] {
        if (level.hud.beginAction())
            level.adverts.playForGold();
    });

    addButton(*right, Icon::Help, helpAt, does(onNewPlayerGuidebuttOnPress));
    addButton(*right, Icon::Advisor, advisorAt, opens(request::CityAdvisor{}));
    addButton(*right, Icon::Warehouse, warehouseAt, does(onWarehouseButtonPress));
    addButton(*right, Icon::More, moreAt, [this] {
        if (level.hud.canUseHud() && !level.gameStats.firstLoad)
            openColumn(*moreColumn);
    });
    leaderboardIcon = addButton(*right, Icon::Leaderboard, leaderboardAt,
                                does(onLeaderboardButtonPress), _iconSize + 5);
    // Needs leaderboardIcon, which has just been set.
    updateLeaderboardButton();

    advisorBadge = kit.getImage(*right, "roundallredwarning", advisorAt + badgeOffset);
    advisorBadge->isVisible = false;
    warehouseBadge = right->add<Badge>(kit, warehouseAt + badgeOffset);
    // The same count is shown twice: here while the column is closed, and on the notifications row
    // inside it.
    notificationBadges[0] = right->add<Badge>(kit, moreAt + badgeOffset);
}

void BottomBar::addToolsColumn() {
    toolsColumn =
        add<HudColumn>(static_cast<int>(toolIcons.size()), [this] { level.hud.closeHudMenus(); });
    int place = 0;
    // The buttons are made at the column's origin, and pin gives each its place. The action holds
    // a copy of the row.
    for (const ToolIcon& row : toolIcons)
        toolsColumn->pin(addButton(*toolsColumn, row.icon, {},
                                   [this, row] { onToolButtonPress(level, row.tool); }),
                         place++);
}

void BottomBar::addMoreColumn() {
    const Action readNotifications = [this] {
        if (!level.hud.beginAction())
            return;
        // The badges go as soon as the list is opened, without asking the server again.
        showNotifications(0);
        openOverlay(level, request::SystemNotifications{});
    };
    const Action hideHud = [this] {
        if (level.hud.beginAction())
            level.hud.hideBars();
    };
    // Notifications has to stay the first row, because its badge is pinned to place 0 below.
    const std::vector<std::pair<Icon, Action>> rows{
        {Icon::Notifications, readNotifications},
        {Icon::CityMap, does(onCityMapButtonPress)},
        {Icon::Screenshot, does(onScreenshotButtonPress)},
        {Icon::Achievements, opens(request::CityAchievements{})},
        {Icon::HideHud, hideHud},
        {Icon::Statistics, opens(request::CityStats{})},
        {Icon::Settings, opens(request::Settings{})}};

    moreColumn =
        add<HudColumn>(static_cast<int>(rows.size()), [this] { level.hud.closeHudMenus(); });
    int place = 0;
    for (const auto& [icon, action] : rows)
        moreColumn->pin(addButton(*moreColumn, icon, {}, action), place++);
    notificationBadges[1] = moreColumn->add<Badge>(level.kit, Vec2{});
    moreColumn->pin(notificationBadges[1], 0, badgeOffset);
}

void BottomBar::openColumn(HudColumn& column) {
    level.hud.prepareHudAction();
    // Brings the whole bar forward, so that the open column lies over its neighbours.
    toFront();
    column.open();
    // Only the tools column is announced: it is the one that would cover the strip of suggestions.
    if (&column == toolsColumn.get())
        toolsColumnOpened.emit(true);
}

void BottomBar::closeColumns() {
    toolsColumn->close();
    moreColumn->close();
    // Sent even if the tools column was not open, so listeners have to cope with a repeated false.
    toolsColumnOpened.emit(false);
}

void BottomBar::showButtons() {
    const GameStats& gameStats = level.gameStats;
    const bool isTutorial = gameStats.firstLoad;
    // In the tutorial the two buttons appear one after the other: Build from the house step on,
    // Tools from the road step on.
    button(Icon::Build)->isVisible = !isTutorial || gameStats.tutorialStep >= tutorial::houseStep;
    button(Icon::Tools)->isVisible = !isTutorial || gameStats.tutorialStep >= tutorial::roadStep;
    button(Icon::Eye)->isVisible = button(Icon::GridView)->isVisible = !isTutorial;
    right->isVisible = !isTutorial;
    // Still shown at level 9 and gone at 10. During the tutorial the hidden right side covers it
    // as well.
    button(Icon::Help)->isVisible = helpHighlight->isVisible =
        gameStats.level < firstLevelWithoutHelp;

    for (const ToolIcon& row : toolIcons) {
        // Outside the tutorial no tool is locked, and the empty effect takes the grey off again.
        const bool isLocked = isTutorial && !isTaughtByTutorial(row.tool);
        button(row.icon).as<Image>()->effect = isLocked ? effects::grayscale() : Effect{};
    }
}

void BottomBar::updateNewBuildingsBadge() {
    // A beginner's whole catalogue is new: the badge waits for the first level-up.
    if (level.gameStats.firstLoad || level.gameStats.level <= 1)
        return;
    const int count = countNewBuildings(level.city);
    newBuildingsBadge->setCount(count);
    newBuildingsBadge->setShown(count > 0);
}

void BottomBar::updateWarehouseBadge() {
    const int count = Warehouse(level.gameStats).getCountOfBuildings();
    warehouseBadge->setCount(count);
    // The count is kept up to date at lower levels too, but it shows only once the warehouse can
    // be opened.
    warehouseBadge->setShown(count > 0 && level.gameStats.level >= warehouseLevel);
}

void BottomBar::updateLeaderboardButton() {
    // Picks the picture from the present online state, so this has to be called again when that
    // changes.
    leaderboardIcon->picture =
        iconPicture(display(), level.gameStats._gameOnline ? Icon::Leaderboard : Icon::Offline);
}

void BottomBar::show_cityAdvisorWarning(bool isOn) {
    advisorBadge->isVisible = isOn;
}

void BottomBar::checkNotifications() {
    level.dataServer.getSystemNotifications(
        scope().guard([this](const std::optional<std::vector<NotificationRow>>& rows) {
            if (rows)
                showNotifications(countUnreadNotifications(*rows, level.gameStats));
        }));
}

void BottomBar::showNotifications(int count) {
    for (const auto& badge : notificationBadges) {
        // At 0 the old number stays on the disc while it fades out, instead of turning into a 0
        // first.
        if (count > 0)
            badge->setCount(count);
        badge->setShown(count > 0);
    }
}

}  // namespace varnholt
