/*
 * Shows the wheel of the daily bonus and credits what it lands on. The result is drawn in the
 * constructor, before the player touches anything; a flick only starts the spin that leads to it.
 * After the spin `showPrize` adds the close button, and closing is what pays: `onClosed` credits
 * the prize, starts the new day and saves the map.
 */
#include "scenes/level/rewards/dailybonus.h"

#include "city/model/mapsaver.h"
#include "city/model/newday.h"
#include "city/view/fireworks.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"
#include "platform/services/services.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/rewards/prizes.h"
#include "scenes/level/rewards/rewardpopup.h"
#include "scenes/level/screenlayers.h"
#include "utils/helpers.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/kit.h"

namespace varnholt {

namespace {

// The wheel's rim reaches x = 5 (-215 + 220) and the texts begin at x = 35 (245 - 420 / 2), which
// leaves a gap of 30 between them.
constexpr Vec2 wheelAt{-215, 20};
constexpr double wheelRadius = 220;
/// The middle of the column of texts beside the wheel, and its width.
constexpr double sideX = 245;
constexpr double sideWidth = 420;
constexpr Millis spinTime = 5500ms;

const char* pictureOf(const Prize& prize) {
    return prize.kind == Currency::Money ? "money" : "gold";
}

// The caller gives the word for gold, so the screen can show it translated while the log keeps to
// one language. Money of 500 gives "$500", and gold of 3 gives "3 gold".
std::string prizeText(const Prize& prize, const std::string& goldWord) {
    const std::string amount = comma_value(static_cast<double>(prize.amount));
    return prize.kind == Currency::Money ? "$" + amount : amount + " " + goldWord;
}

class DailyBonus : public RewardPopup {
public:
    DailyBonus(Display& display, LevelContext& level)
        : RewardPopup(display, level, 250ms, 0.8),
          draw(drawWheel(level.gameStats.daysPlayed, level.services.random)) {
        addBackground();
        addWheel();
        addTitle({sideX, -190}, kit.translate("DAILY BONUS"), 42, sideWidth,
                 level.gameStats.language == "en" ? 1.4 : 1);

        if (const int days = level.gameStats.daysPlayed; days > 0)
            kit.addLabel(*this, {sideX, 212},
                         kit.translate("days played") + "  " + comma_value(days), 16, _uiColour1,
                         {.width = sideWidth});
        kit.addLabel(*this, {sideX, 240}, kit.translate("play daily for more bonuses"), 15,
                     _uiColour2, {.width = sideWidth});
    }

private:
    struct Segment {
        Handle<Group> prize;
        Handle<Emitter> sparks;
    };

    const Prize& won() const { return draw.prizes[draw.winner]; }
    std::string textOf(const Prize& prize) const { return prizeText(prize, kit.translate("gold")); }

    void addBackground() {
        const auto rays = kit.getImage(*backdrop, "sunburst", wheelAt, Vec2{1000, 1000});
        rays->alpha = 0.6;
        rays->effect = effects::brightness(0);
        rays->to({.time = 60s, .rotation = -360, .iterations = 0});
        rays->to({.time = 2s, .intensity = 0.5, .easing = easing::continuousLoop, .iterations = 0});

        const auto band = backdrop->addRect(
            {}, {0, 140}, Paint::gradient(Colour::grey(0, 0), Colour::grey(0, 0.7)));
        // The band has no width until this sets it to the screen's. It is centred as well: on a
        // height of 640, y is (640 - 140) / 2 = 250.
        ui::followScreen(kit, *band, [band = band.get()](const Screen& screen) {
            band->width = screen._w;
            band->y = (screen._h - band->height) / 2;
        });
    }

    void addWheel() {
        wheel = addGroup(wheelAt);
        // Turned by half a segment, so that the spin starts between two borders: rotation /
        // `segmentAngle` is 0.5, which rounds down to 0, the first value of `bordersPassed`.
        wheel->rotation = segmentAngle / 2;
        wheel->addImage("images/dailybonus.png", {}, Vec2{2 * wheelRadius, 2 * wheelRadius});
        for (std::size_t index = 0; index < segments.size(); ++index)
            addSegment(index);
        wheel->onTouch([this](const TouchEvent& event) { return followFlick(event); });

        hub = kit.getImage(*this, "dailybonuscentre", wheelAt);
        // Kept out of the wheel's group, so it holds its place while the wheel turns. It sits 16
        // above the rim, at y = 20 - 236 = -216.
        ticker = addGroup(wheelAt - Vec2{0, wheelRadius + 16});
        for (const Blend blend : {Blend::Screen, Blend::Normal})
            kit.getImage(*ticker, "dailybonusticker", {0, 14})->blend = blend;
    }

    void addSegment(std::size_t index) {
        const auto spoke = wheel->addGroup();
        // The spoke carries the rotation, so what hangs on it is placed straight up from the hub:
        // the label at 104, the picture at 170, the sparks on the rim at 220.
        spoke->rotation = angleOfSegment(index);
        Segment& segment = segments[index];
        segment.sparks = spoke->addEmitter("effects/dailybonus.json", {0, -wheelRadius});
        segment.sparks->stop();

        const Prize& prize = draw.prizes[index];
        segment.prize = spoke->addGroup();
        kit.getImage(*segment.prize, pictureOf(prize), {0, -170}, Vec2{42, 42});
        kit.addLabel(*segment.prize, {0, -104}, textOf(prize), 18,
                     prize.kind == Currency::Gold ? golden : _uiColour1, {.width = 86})
            ->rotation = -90;
    }

    bool followFlick(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            // The last finger to go down is the one whose release spins the wheel.
            finger = event.id;
            display().input().setFocus(wheel, event.id);
        } else if (event.isOver() && finger == event.id) {
            // Only the straight distance from start to end counts, whatever its direction; a tap
            // without movement spins with a length of 0.
            spin((event.position() - event.start()).length());
        }
        return true;
    }

    void spin(double flickLength) {
        // Without its handler the wheel takes no second flick, so there is one spin for each
        // popup.
        wheel->onTouch(nullptr);
        hub->to({.time = 1s, .alpha = 0});
        for (std::size_t index = 0; index < segments.size(); ++index) {
            segments[index].sparks->start();
            killEmitter(segments[index].sparks, 10'000);
            // The losing prizes dim from 3.5 s to 5 s, ending half a second before the wheel stops
            // at 5.5 s.
            if (index != draw.winner)
                segments[index].prize->to({.time = 1500ms, .delay = 3500ms, .alpha = 0.6});
        }
        wheel->to({.time = spinTime,
                   .rotation = getFinalRotation(draw, flickLength),
                   .easing = easing::outCubic,
                   .onStep = [this](double) { flickTicker(); },
                   .onComplete = [this] { showPrize(); }});
    }

    /// Each border between two segments knocks it aside.
    void flickTicker() {
        // Counts whole segments turned: 2.7 segments give 2. Nothing happens until that number
        // changes, and a step that crosses several borders knocks only once.
        const int passed = floorTo(wheel->rotation / segmentAngle);
        if (std::exchange(bordersPassed, passed) == passed)
            return;
        // At speed the next border comes before the 250 ms swing back is over, so the old swing is
        // stopped first.
        ticker->cancelTransitions();
        ticker->rotation = -22;
        ticker->to({.time = 250ms, .rotation = 0, .easing = easing::outBack});
    }

    void showPrize() {
        const auto prize = addGroup({sideX, -30});
        kit.getImage(*prize, "sunburstiap", {0, -20}, Vec2{250, 250})
            ->to({.time = 12s, .rotation = 360, .iterations = 0});
        kit.getImage(*prize, pictureOf(won()), {0, -20}, Vec2{100, 100});
        prize->setScale(0.01);
        prize->to({.time = 500ms, .scale = 1, .easing = easing::outBack});
        addTitle({sideX, 50}, textOf(won()), 44, sideWidth, 1);

        addCloseButton({sideX, 150});
        celebrate();
    }

    void onClosed() override {
        const auto amount = static_cast<double>(won().amount);
        if (won().kind == Currency::Money)
            level.gameStats.addMoney(amount);
        else
            level.gameStats.addGold(amount);
        level.hud.animateResourcesIcon(won().kind, amount);
        level.dataServer.logEvent("daily bonus: " + prizeText(won(), "gold"));

        // Runs before `saveMap`, so that what is saved already belongs to the new day.
        newDay(level.city);
        level.mapSaver.saveMap(true);
        level.messageBar.addMessage(kit.translate("daily bonus") + ": " + textOf(won()), 5s);
    }

    // Fixed for the life of the popup: the labels, the final angle and the payment all read it,
    // and so agree with each other.
    const Wheel draw;
    Handle<Group> wheel;
    std::array<Segment, wheelSegments> segments;
    Handle<Group> ticker;
    Handle<Image> hub;
    std::optional<int> finger;
    int bordersPassed = 0;
};

}  // namespace

// Strictly more than a day has to pass: at exactly `secondsPerDay` the bonus is not yet due.
bool isDailyBonusDue(const GameStats& gameStats) {
    return gameStats.gameTime - gameStats.timeLastDailyBonus > secondsPerDay;
}

void showDailyBonus(LevelContext& level) {
    level.layers.popupDisplayGroup->add<DailyBonus>(level);
}

}  // namespace varnholt
