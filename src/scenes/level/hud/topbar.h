#pragma once

#include "scenes/citycontext.h"
#include "scenes/level/hud/bar.h"

#include <array>

namespace varnholt {

class Badge;
struct LevelContext;
struct Screen;
namespace ui {
class NumberLabel;
class ProgressRing;
}  // namespace ui

/// Level and experience, demand, population and happiness on the left; gold and money on the right.
class TopBar : public HudBar {
public:
    TopBar(Display& display, LevelContext& level);

    void layOut(const Screen& screen);
    /// The highest that the round top of a column `radius` wide on each side of `x` may come and
    /// keep `gap` away from the ring and the panels, all in the bar's own coordinates.
    double clearTopFor(double x, double radius, double gap) const;
    /// Where flying icons land, on the screen.
    Vec2 counterIcon(Currency kind) const;

    // Each shows what the record holds now.
    void showCounters();
    void showLevel();
    void showDemand();

    /// Adds to the badge on the ring; 0 hides it.
    void show_NewVisits(int count);
    /// The first call shows the save icon, a second one the upload icon too.
    void show_saveIcon(bool isOn);

    Handle<ui::ProgressRing> xpRing;

private:
    void addLeftPanel();
    void addRing();
    void addRightPanel();

    LevelContext& level;
    Handle<Group> left;
    Handle<Group> right;
    Handle<Group> ring;
    Handle<Circle> rim;
    Handle<Image> leftBacking;
    Handle<Image> rightBacking;
    Handle<Node> levelLabel;
    Handle<Badge> visitsBadge;
    std::array<Handle<Image>, 3> demandBars;
    Handle<ui::NumberLabel> population;
    Handle<ui::NumberLabel> happiness;
    Handle<ui::NumberLabel> gold;
    Handle<ui::NumberLabel> money;
    Handle<Image> saveIcon;
    Handle<Image> uploadIcon;
};

}  // namespace varnholt
