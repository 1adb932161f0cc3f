#pragma once

#include "scenes/level/hud/bar.h"
#include "scenes/level/icons.h"
#include "scenes/overlayrequest.h"

#include <array>
#include <map>

namespace varnholt {

class Badge;
class EyeButton;
class FreeGoldButton;
class HudColumn;
struct LevelContext;
struct Screen;
class TopBar;

/// The row of buttons along the bottom edge, with its two pop-up columns and its badges.
class BottomBar : public HudBar {
public:
    BottomBar(Display& display, LevelContext& level);

    /// `barsApart` is how far below the top bar it rests.
    void layOut(const Screen& screen, const TopBar& topBar, double barsApart);
    /// A button of the row or of a column, by the icon that it has at first.
    Handle<Node> button(Icon icon) const;
    /// Hides what the first-load tutorial has not reached yet, and from level 10 the help button.
    void showButtons();
    void closeColumns();

    void updateNewBuildingsBadge();
    void updateWarehouseBadge();
    void updateLeaderboardButton();
    void show_cityAdvisorWarning(bool isOn);

    Handle<EyeButton> eyeButton;
    Handle<FreeGoldButton> freeGoldButton;
    /// The tools column opened (true) or closed. It stands too close to the suggestions strip for
    /// the two to show side by side.
    Signal<bool> toolsColumnOpened;

private:
    Handle<Image> addButton(Group& side, Icon icon, Vec2 centre, Action action,
                            double size = _iconSize);
    void addLeftButtons();
    void addRightButtons();
    void addToolsColumn();
    void addMoreColumn();
    void openColumn(HudColumn& column);
    void checkNotifications();
    void showNotifications(int count);
    Action opens(OverlayRequest request) const;
    Action does(void (*action)(LevelContext&)) const;

    LevelContext& level;
    /// Their origins are the two ends of the bar.
    Handle<Group> left;
    Handle<Group> right;
    std::map<Icon, Handle<Node>> buttons;
    Handle<HudColumn> toolsColumn;
    Handle<HudColumn> moreColumn;
    Handle<Image> helpHighlight;
    Handle<Image> leaderboardIcon;
    Handle<Image> advisorBadge;
    Handle<Badge> newBuildingsBadge;
    Handle<Badge> warehouseBadge;
    std::array<Handle<Badge>, 2> notificationBadges;
};

}  // namespace varnholt
