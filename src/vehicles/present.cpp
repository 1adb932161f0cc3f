/*
 * Lays a present on a free tile during the season and pays gold when it is tapped.
 * checkSeasonalPresent decides whether one is due and hands the tile to drawGraphic, whose tap
 * handler leads to collect. The time and the count that collect stores in the game stats steer the
 * later checks.
 */
#include "vehicles/present.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/display/emitter.h"
#include "platform/services/clock.h"
#include "utils/ui/kit.h"
#include "vehicles/ambientlife.h"
#include "vehicles/directions.h"
#include "vehicles/spawns.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr int daysOfChristmas = 12;
constexpr Millis fadeTime = 500ms;

// Both ends count: seven days of December and five of January make twelve.
bool isInSeason(const Date& date) {
    return (date.month == 12 && date.day >= 25) || (date.month == 1 && date.day <= 5);
}

}  // namespace

Present::Present(CityView& view, const Clock& clock, AmbientEvents& events)
    : view(view), clock(clock), events(events) {}

Present::~Present() {
    // The picture hangs in the view's layer and its tap handler holds this object, so it must not
    // outlive it.
    graphic.remove();
}

void Present::checkSeasonalPresent() {
    GameStats& stats = view.city.gameStats;
    if (!isInSeason(clock.dateOf(floorTo<std::int64_t>(stats.gameTime))) ||
        stats.bonusPresentsCollected > daysOfChristmas) {
        stats.bonusPresentsCollected = 0;
        return;
    }
    // More than a full day of game time must have passed since the last payment. A present that
    // still lies there also holds back the next.
    const bool isDue = stats.gameTime - stats.timeLastPresentBonus > secondsPerDay;
    if (!isDue || !stats.loaded || !stats.myMap || graphic)
        return;
    // Each present starts the shared numbers afresh from the milliseconds since the start.
    view.city.random.reseed(floorTo<std::uint64_t>(clock.sinceStart().count()));
    // Without a free tile nothing is recorded, so the next check tries again.
    if (const auto at = getRandomFreeTile(view.city, view.city.random))
        drawGraphic(*at);
}

void Present::drawGraphic(GridPoint at) {
    graphic = view.layers.display_buildingDisplayGroup->addGroup(centreOf(at));
    graphic->z = depthAt(graphic->position());
    view.insertIntoBuildingsGroup(graphic);
    sparkle = graphic->addEmitter("effects/present.json");
    sparkle->scalesWithParents = true;
    view.kit.getImage(*graphic, "present", {0, -10}, Vec2{60, 51});

    graphic->alpha = 0;
    graphic->to({.time = fadeTime, .alpha = 1});
    graphic->onTap([this, at](const TouchEvent&) {
        // Dropped before the payment, or a second tap during the fade would pay again.
        graphic->onTap(nullptr);
        collect(at);
        return true;
    });
}

void Present::collect(GridPoint at) {
    GameStats& stats = view.city.gameStats;
    // Drawn once, so that the text, the log, the balance and the event all name the same sum.
    const int gold = view.city.random.between(5, 20);
    const std::string amount = fmt::format("{} {}", gold, view.kit.translate("gold"));
    view.animateText(at.x, at.y, amount);
    stats.logMessage(fmt::format("{}: {}", view.kit.translate("reward"), amount), clock);
    stats.addGold(gold);
    // The game clock is the one that is compared: a device that runs behind it would get presents
    // without end.
    stats.timeLastPresentBonus =
        std::max(static_cast<double>(clock.epochSeconds()), stats.gameTime);
    ++stats.bonusPresentsCollected;
    events.goldPaid.emit(gold);

    sparkle->stop();
    // A quick tap can come while the present still fades in, and that transition would work
    // against the fade out.
    graphic->cancelTransitions();
    graphic->to({.time = fadeTime, .alpha = 0, .removeAtEnd = true});
}

}  // namespace varnholt
