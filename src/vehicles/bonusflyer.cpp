/*
 * Sends a cloud or a dragon over the map now and then and pays gold when it is tapped. The timer
 * set by `schedule` calls `init`, which draws a course, builds the graphic on first use and starts
 * the movement; its completion leads to `destroy`, which only puts the graphic to rest. `isActive`
 * is true from the start of a crossing until the payment or the end, so each crossing pays at most
 * once. What differs in numbers between the two kinds lies in a shared table of habits.
 */
#include "vehicles/bonusflyer.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "city/view/fireworks.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "utils/sfx.h"
#include "utils/ui/kit.h"
#include "vehicles/ambientlife.h"
#include "vehicles/clouds.h"
#include "vehicles/directions.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

constexpr double altitude = 200;
constexpr Millis fadeTime = 1s;
/// Tiles beyond the edge at which a crossing starts and ends.
constexpr int beyondEdge = 5;

}  // namespace

struct BonusFlyer::Habits {
    /// Tiles that it keeps from the map's corners, and that it may drift sideways.
    int margin;
    int leastSeconds;
    int mostSeconds;
    int leastGold;
    int mostGold;
    /// How far above its origin it is seen.
    double height;
    // A pointer to a member, so that `pay` can raise the counter of either kind with the same
    // statement.
    double GameStats::*counter;
};

// The tables are static because each flyer goes on using its own after this call.
const BonusFlyer::Habits& BonusFlyer::habitsOf(Kind kind) {
    static constexpr Habits cloud{10, 350, 450, 1, 1, 0, &GameStats::collectFromCloud};
    static constexpr Habits dragon{20, 70, 100, 2, 5, altitude, &GameStats::collectFromDragon};
    return kind == Kind::Cloud ? cloud : dragon;
}

BonusFlyer::BonusFlyer(Kind kind, CityView& view, Sfx& sfx, AmbientEvents& events)
    : kind(kind), habits(habitsOf(kind)), view(view), sfx(sfx), events(events),
      scope(view.kit.display.scheduler()) {}

BonusFlyer::~BonusFlyer() {
    graphic.remove();
}

void BonusFlyer::schedule() {
    const auto send = [this] {
        init();
        sfx.play(sfx.warning);
    };
    // Calling this again drops the earlier timers, so two series of crossings never run side by
    // side. A first wait of 6 minutes gives crossings at 6, 36 and 66 minutes.
    scope.cancelAll();
    scope.after(view.city.random.between(5, 8) * 1min, [this, send] {
        scope.every(30min, send);
        send();
    });
}

void BonusFlyer::init() {
    Random& random = view.city.random;
    const bool fliesLeft = kind == Kind::Dragon && random.between(1, 2) == 1;
    const int side = fliesLeft ? _maxTilesY : _maxTilesX;
    const int from = random.between(habits.margin, side - habits.margin);
    // The drift is no larger than the margin, so the end stays within the side. A dragon that
    // starts at 20 can end anywhere from 0 to 40.
    const int to = from + random.between(-habits.margin, habits.margin);
    const GridPoint start = fliesLeft ? GridPoint{_maxTilesX + beyondEdge, from}
                                      : GridPoint{from, _maxTilesY + beyondEdge};
    const GridPoint end = fliesLeft ? GridPoint{-beyondEdge, to} : GridPoint{to, -beyondEdge};
    view.city.console.print(
        kind == Kind::Cloud
            ? fmt::format("new cloud at {}, {}", start.x, start.y)
            : fmt::format("new dragon at {}, {} end at {}, {}", start.x, start.y, end.x, end.y));

    if (!graphic)
        make();
    // Transitions left from an earlier crossing would pull at the new position and alpha, so they
    // go before either is set.
    graphic->cancelTransitions();
    graphic->setPosition(centreOf(start));
    graphic->xScale = fliesLeft ? -1 : 1;
    if (kind == Kind::Cloud) {
        for (const Handle<Image>& look : {golden, plain})
            look->cancelTransitions();
        // An earlier payment may have left the plain cloud showing, so each crossing starts golden
        // again.
        golden->alpha = 1;
        plain->alpha = 0;
    } else {
        for (const Handle<Sprite>& sprite : sprites)
            sprite->play();
    }

    const Millis time = random.between(habits.leastSeconds, habits.mostSeconds) * 1s;
    const Vec2 target = centreOf(end) - Vec2{0, altitude};
    graphic->alpha = 0;
    graphic->to({.time = fadeTime, .alpha = 1});
    graphic->to({.time = time, .x = target.x, .y = target.y, .onComplete = [this] { destroy(); }});
    // The fade-out is timed to end with the movement: a crossing of 80 s starts it at 79 s.
    graphic->to({.time = fadeTime, .delay = time - fadeTime, .alpha = 0});
    isActive = true;
}

// It is made at its first crossing and kept for the others, resting transparent between them.
void BonusFlyer::make() {
    graphic = view.layers.dragonDisplayGroup->addGroup();
    kind == Kind::Cloud ? addCloud() : addDragon();
    graphic->onTouch([this](const TouchEvent& event) {
        // The phase is tested first, so the start or a move of a touch does not use up the
        // payment. The exchange clears `isActive` before `pay` runs, and later taps return false.
        if (event.phase != TouchPhase::Ended || !std::exchange(isActive, false))
            return false;
        pay();
        return true;
    });
}

// The graphic is kept for the next crossing. The alpha is set outright because cancelling can stop
// the last fade just short of its end. A cloud has no sprites, so the loop does nothing for it.
void BonusFlyer::destroy() {
    for (const Handle<Sprite>& sprite : sprites)
        sprite->pause();
    graphic->cancelTransitions();
    graphic->alpha = 0;
    isActive = false;
}

void BonusFlyer::addCloud() {
    golden = view.kit.getImage(*graphic, "cloud");
    plain = graphic->addImage(cloudPicture(view.kit.display, 6), {}, Vec2{202, 104});
    golden->setScale(2);
    plain->setScale(2);
}

void BonusFlyer::addDragon() {
    Sequence flight = Sequence::range(1, 55, 3s);
    // Position 50 lies just behind frame 50, so that frame shows three times in a row before 51.
    flight.frames.insert(flight.frames.begin() + 50, 2, 50);
    const SheetPtr sheet = view.kit.display.library().sheet("images/assets/animations/dragon.png");

    const Handle<Sprite> shadow = graphic->addSprite(sheet, flight);
    shadow->fill = Colour::grey(0, 0.15);
    // Decided once: a blur is dear where the frame rate is already low.
    shadow->isBlurred = view.city.gameStats.avgFPS <= 20;
    // Both sprites share the sheet and the sequence, so the shadow beats its wings with the
    // dragon. The shadow stays at the group's origin and the dragon is drawn 200 above it.
    const Handle<Sprite> dragon = graphic->addSprite(sheet, flight);
    dragon->y = -altitude;
    sprites = {shadow, dragon};
}

void BonusFlyer::pay() {
    GameStats& stats = view.city.gameStats;
    const int gold = view.city.random.between(habits.leastGold, habits.mostGold);
    stats.*habits.counter += gold;
    stats.addGold(gold);
    events.goldPaid.emit(gold);
    events.message.emit(view.kit.translate("you have been credited <> gold", gold));

    if (kind == Kind::Cloud) {
        golden->to({.time = fadeTime, .alpha = 0});
        plain->to({.time = fadeTime, .alpha = 1});
    }
    // The burst appears where the flyer is seen: at the origin for a cloud, 200 higher for a
    // dragon. It belongs to the layer and not to the flyer's group, so it stays in place while the
    // flyer moves on.
    const Handle<Emitter> hit = view.layers.dragonDisplayGroup->addEmitter(
        "effects/cloudhit.json", graphic->position() - Vec2{0, habits.height});
    hit->xScale = 3;
    killEmitter(hit, 5000);

    sfx.play(sfx.collect);
    events.resetTouch.emit();
}

}  // namespace varnholt
