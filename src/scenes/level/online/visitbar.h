#pragma once

#include "core/server/rows.h"
#include "scenes/level/hud/bar.h"
#include "scenes/level/icons.h"

namespace varnholt {

struct LevelContext;
struct Screen;

/// Stands in for the heads-up display in another player's city.
class VisitBar : public HudBar {
public:
    VisitBar(Display& display, LevelContext& level, CityRow visited, Action onHome);

private:
    void addNamePlate();
    Handle<Text> addFigure(double x, std::string label, double value);
    Handle<Image> addButton(Group& side, Icon icon, double x, Action action);
    void layOut(const Screen& screen);

    void like();
    void rate(int stars);
    void addFriend();
    void showRatings();

    LevelContext& level;
    const CityRow city;
    /// Fetched when they are first asked for.
    std::optional<Ratings> ratings;
    bool isFetchingRatings = false;

    Handle<Group> namePlate;
    // Their origins lie on the middle line of the bar: at its centre and at its two ends.
    Handle<Group> middle;
    Handle<Group> right;
    Handle<Group> left;
    Handle<Text> likes;
    Handle<Image> likeButton;
    Handle<Image> friendButton;
};

}  // namespace varnholt
