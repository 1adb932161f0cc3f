#include "scenes/level/online/ratingpopups.h"

#include "scenes/shared/pieces.h"
#include "scenes/shared/ratings.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr double pointerLength = 14;
constexpr double starPitch = 70;
constexpr Vec2 starSize{64, 64};
constexpr Colour unlitStar = Colour::grey(0.55);

/// Its origin is the middle of its panel.
Handle<Group> openPopup(const ui::Kit& kit, Group& parent, Vec2 foot, Vec2 size, Millis fadeOut) {
    const Vec2 centre{10 + size.x / 2, foot.y - pointerLength - size.y / 2};
    const auto popup = parent.addGroup(centre);
    addMenuPanel(*popup, size);
    addPanelPointer(*popup, {foot.x - centre.x, size.y / 2}, foot - centre);
    kit.getImage(*popup, "close", {size.x / 2 - 26, 26 - size.y / 2}, Vec2{36, 36});
    ui::whenTouchEnds(*ui::createScreenLock(*popup, 0), [popup, fadeOut] {
        popup->to({.time = fadeOut, .alpha = 0, .removeAtEnd = true});
    });
    return popup;
}

Vec2 starPlace(int stars) {
    return {(stars - (bestRating + 1) / 2.0) * starPitch, 8};
}

Handle<Group> addStar(const ui::Kit& kit, Group& popup, int stars, Colour colour) {
    const auto star = popup.addGroup(starPlace(stars));
    kit.getImage(*star, "blackstar", {}, starSize)->fill = colour;
    kit.addLabel(*star, {0, 3}, std::to_string(stars), 18, Colour::grey(0.15));
    return star;
}

void lightStars(const ui::Kit& kit, Group& popup, int count) {
    for (int stars = 1; stars <= count; ++stars) {
        const auto star = addStar(kit, popup, stars, goldColour);
        star->alpha = 0;
        star->to({.time = 125ms, .delay = stars * 50ms, .alpha = 1});
    }
}

}  // namespace

void openRatePopup(const ui::Kit& kit, Group& parent, Vec2 foot,
                   const std::function<void(int)>& onRate) {
    const auto popup = openPopup(kit, parent, foot, {400, 150}, 100ms);
    kit.addLabel(*popup, {0, -49}, kit.translate("rate this city?"), 20, _uiColour1,
                 {.width = 290});
    for (int stars = 1; stars <= bestRating; ++stars) {
        kit.addLabel(*popup, starPlace(stars) + Vec2{0, 46}, ratingWord(kit, stars), 13, _uiColour2,
                     {.width = 100});
        ui::whenTouchEnds(*addStar(kit, *popup, stars, unlitStar), [&kit, popup, onRate, stars] {
            onRate(stars);
            lightStars(kit, *popup, stars);
            ui::createScreenLock(*popup, 0);
            popup->to({.time = 250ms, .delay = 1s, .alpha = 0, .removeAtEnd = true});
        });
    }
}

void openRatingsPanel(const ui::Kit& kit, Group& parent, Vec2 foot, const Ratings& ratings) {
    constexpr Vec2 size{440, 310};
    const auto popup = openPopup(kit, parent, foot, size, 200ms);
    addRatingChart(kit, *popup, {20 - size.x / 2, 12 - size.y / 2, size.x - 40, size.y - 16},
                   ratings);
}

}  // namespace varnholt
