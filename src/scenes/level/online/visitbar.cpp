#include "scenes/level/online/visitbar.h"

#include "core/gamestats.h"
#include "core/record/idlist.h"
#include "core/server/dataserver.h"
#include "platform/services/utf8.h"
#include "scenes/level/gridview/gridview.h"
#include "scenes/level/hud/actions.h"
#include "scenes/level/hud/hudbutton.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/online/ratingpopups.h"
#include "scenes/level/overview.h"
#include "scenes/shared/ratings.h"
#include "utils/helpers.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/look.h"

namespace varnholt {

namespace {

constexpr double bandHeight = 70;
constexpr Colour bandColour = Colour::grey(0.12, 0.8);

/// The middle of the nth button from an end of the bar.
constexpr double place(int index) {
    return 40 + 64 * index;
}
constexpr double likeX = place(0);
constexpr double friendX = place(1);
constexpr double ratingsX = place(3);

}  // namespace

VisitBar::VisitBar(Display& display, LevelContext& level, CityRow visited, Action onHome)
    : HudBar(display), level(level), city(std::move(visited)) {
    const ui::Kit& kit = level.kit;
    addNamePlate();
    middle = addGroup();
    middle->addRect({}, {8 * contentWidth, bandHeight}, bandColour)->swallowTouches();
    middle->addRect({0, -bandHeight / 2}, {8 * contentWidth, 2}, _uiColour5);
    addFigure(-60, kit.translate("population:"), city.residential);
    likes = addFigure(120, kit.translate("likes:"), city.likes);

    right = addGroup();
    addButton(*right, Icon::Home, -place(0), std::move(onHome));
    addButton(*right, level.gameStats._gameOnline ? Icon::Leaderboard : Icon::Offline, -place(1),
              [&level] { onLeaderboardButtonPress(level); });
    addButton(*right, Icon::CityMap, -place(2), [&level] { onCityMapButtonPress(level); });

    // Last, since the pop-ups that open from it must cover the rest.
    left = addGroup();
    likeButton = addButton(*left, Icon::Tick, likeX, [this] { like(); });
    if (hasId(level.gameStats.friends, city.deviceID))
        addIcon(*left, Icon::Friend, {friendX, 0});
    else
        friendButton = addButton(*left, Icon::AddFriend, friendX, [this] { addFriend(); });
    addButton(*left, Icon::GridView, place(2), [&level] { onGridViewButtonPress(level); });
    addButton(*left, Icon::Ratings, ratingsX, [this] { showRatings(); });

    ui::followScreen(kit, *this, [this](const Screen& screen) { layOut(screen); });
    alpha = 0.6;
    fadeTo(1, 250ms, 1s);
}

void VisitBar::addNamePlate() {
    namePlate = addGroup();
    const auto name = level.kit.addLabel(*namePlate, {}, utf8::left(city.name, longestCityName), 22,
                                         _uiColour1, {.maxHeight = 40});
    const auto plate =
        namePlate->addRect({}, {std::max(name->width + 60, 200.0), 44}, bandColour, 22);
    plate->setStroke(2, _uiColour5);
    plate->toBack();
}

Handle<Text> VisitBar::addFigure(double x, std::string label, double value) {
    const ui::TextOptions box{.width = 160};
    level.kit.addLabel(*middle, {x, -15}, std::move(label), 14, _uiColour2, box);
    return level.kit.addLabel(*middle, {x, 11}, comma_value(value), 22, _uiColour1, box);
}

Handle<Image> VisitBar::addButton(Group& side, Icon icon, double x, Action action) {
    const auto button = addIcon(side, icon, {x, 0});
    whenPressed(*button, level, std::move(action));
    return button;
}

void VisitBar::layOut(const Screen& screen) {
    const double line = screen._originY + screen._h - bandHeight / 2;
    namePlate->setPosition({screen.centre().x, screen._originY + 32});
    middle->setPosition({screen.centre().x, line});
    left->setPosition({screen._originX, line});
    right->setPosition({screen._originX + screen._w, line});
}

void VisitBar::like() {
    level.dataServer.likeMap(city.deviceID);
    likes->setText(comma_value(city.likes + 1));
    likeButton->swallowTouches();
    likeButton->effect = effects::grayscale();
    openRatePopup(level.kit, *left, {likeX, -bandHeight / 2}, [this](int stars) { rate(stars); });
}

void VisitBar::rate(int stars) {
    if (ratings)
        ++ratings->at(static_cast<std::size_t>(bestRating - stars)).number;
    level.dataServer.rateMap(city.deviceID, stars);
}

void VisitBar::addFriend() {
    // The record is written when the own city is next saved.
    addId(level.gameStats.friends, city.deviceID);
    friendButton->swallowTouches();
    friendButton->to({.time = 150ms, .alpha = 0, .removeAtEnd = true});
    const auto sign = addIcon(*left, Icon::Friend, {friendX, 0});
    sign->alpha = 0;
    sign->to({.time = 150ms, .delay = 150ms, .alpha = 1});
}

void VisitBar::showRatings() {
    if (ratings)
        return openRatingsPanel(level.kit, *left, {ratingsX, -bandHeight / 2}, *ratings);
    if (std::exchange(isFetchingRatings, true))
        return;
    level.dataServer.getRatings(
        city.deviceID, scope().guard([this](const std::optional<Ratings>& answer) {
            isFetchingRatings = false;
            ratings = answer;
            if (ratings)
                showRatings();
            else
                level.messageBar.addMessage(level.kit.translate("nothing found"), 2s);
        }));
}

}  // namespace varnholt
