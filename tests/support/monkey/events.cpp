/*
 * Turns random numbers into driver commands: act() draws one event by weight, and the event sends
 * its taps, drags, keys or window sizes as text through run(). Points come from anywhere(),
 * onTheMap() or onSomething(), while tapOneOf() looks for buttons by name. The last tap, the
 * resting finger and the building spell are remembered between events. Some events hand over to
 * another when they have nothing to do.
 */
#include "app/game.h"
#include "city/model/city.h"
#include "scenes/level/levelcontext.h"
#include "support/driver/driver.h"
#include "support/monkey/monkey.h"
#include "utils/ui/scenemanager.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt::test {

namespace {

// Drags use finger 0 and pinches 0 and 1, so this one can stay down through both.
constexpr int spareFinger = 7;
/// How far above the screen's lower edge the build menu has its cards.
constexpr double buildMenuRise = 100;

// Repetition is the weight here: escape is drawn 3 times in 17. The window sizes below work the
// same way.
constexpr const char* keys[]{"escape", "escape", "escape", "back",      "up",     "down",
                             "left",   "right",  "enter",  "backspace", "delete", "home",
                             "end",    "p",      "0",      "9",         "tab"};
// Each tries another weak spot of text handling: blanks, format specifiers, markup, separators, a
// number beyond the range of a double, several scripts, invalid UTF-8, a long word. The \\n is a
// backslash and a letter, so the command stays on one line of the transcript.
constexpr const char* texts[]{"a",
                              "Varnholt",
                              "mill",
                              "   ",
                              "%s%n{}{0}",
                              "<b>&amp;</i>",
                              "a,b'c\"d\\e|f",
                              "../../config",
                              "-1e309",
                              "Größe 町 마을 🏰 مدينة",
                              "\xff\xc3 broken",
                              "line\\nbreak",
                              "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"};
constexpr const char* windowSizes[]{"960 540", "960 540", "1280 720", "1024 768", "1260 540",
                                    "480 270", "540 960", "1500 400", "333 251"};

}  // namespace

void Monkey::act() {
    struct Event {
        int weight;
        void (Monkey::*happen)();
    };
    // Building changes the city most, and would get few turns among all the screens; but it must
    // not pull the monkey out of them all the time. So it comes in spells.
    isBuilder = isBuilder != oneIn(150);
    // The spell flips with a chance of 1 in 150 at each event, so it lasts 150 events on average.
    // During one, tapMap weighs 240 + 2 * 120 = 480; outside, the two building events weigh 0 and
    // cannot be drawn.
    const int building = isBuilder ? 120 : 0;
    const Event events[]{{isBuilder ? 400 : 1100, &Monkey::tapSomething},
                         {building, &Monkey::takeTool},
                         {building, &Monkey::takeBuilding},
                         {240 + 2 * building, &Monkey::tapMap},
                         {50, &Monkey::tapExit},
                         {60, &Monkey::tapAnywhere},
                         {100, &Monkey::tapAgain},
                         {200, &Monkey::drag},
                         {30, &Monkey::pinch},
                         {40, &Monkey::restFinger},
                         {40, &Monkey::turnWheel},
                         {70, &Monkey::pressKey},
                         {60, &Monkey::type},
                         {12, &Monkey::resize},
                         {5, &Monkey::suspend},
                         {150, &Monkey::pause},
                         {6, &Monkey::draw},
                         {20 + building / 2, &Monkey::lookAtTown},
                         {1, &Monkey::restart}};
    int total = 0;
    for (const Event& event : events)
        total += event.weight;
    // Outside a spell, a lot of 1101 is 1 after tapSomething, stays 1 past the two zero weights
    // and drops to -239 at tapMap, which happens. The lot is at most the total, so the loop always
    // reaches an event.
    int lot = random.between(1, total);
    for (const Event& event : events)
        if ((lot -= event.weight) <= 0)
            return (this->*event.happen)();
}

void Monkey::touch(const char* phase, int finger, Vec2 point) {
    // The driver gets the rounded text and not the exact point, so a replayed transcript touches
    // the same places.
    run(fmt::format("{} {} {:.1f} {:.1f}", phase, finger, point.x, point.y));
}

void Monkey::tap(Vec2 point) {
    // Kept for tapAgain(), drag() and onTheMap(), which aim by it.
    lastTap = point;
    run(fmt::format("tap {:.1f} {:.1f}", point.x, point.y));
}

void Monkey::wait(int milliseconds) {
    run(fmt::format("wait {}", milliseconds));
}

Vec2 Monkey::anywhere() {
    const Box screen = driver.display().viewport().visible();
    return {screen.x + random.fraction() * screen.width,
            screen.y + random.fraction() * screen.height};
}

/// Near the middle, where a new building appears, or near the last tap, where its bubble does.
Vec2 Monkey::onTheMap() {
    const Vec2 offset{random.fraction() - 0.5, random.fraction() - 0.5};
    // The offset runs from -0.5 to 0.5 on each axis, so the point lies within 80 of the last tap
    // or within 160 of the middle.
    return oneIn(3) ? lastTap + offset * 160 : contentSize * 0.5 + offset * 320;
}

Vec2 Monkey::onSomething() {
    const std::vector<Sighting> choices = uncoveredInterface(driver);
    // The result points into choices, which must therefore live until the aim is read.
    const Sighting* picked = curiosity.pick(choices, screenName(), random);
    return picked ? picked->aim : anywhere();
}

/// False when none of them is to be seen.
bool Monkey::tapOneOf(std::initializer_list<std::string> names) {
    std::vector<Sighting> choices = uncoveredInterface(driver);
    std::erase_if(choices,
                  [&](const Sighting& seen) { return std::ranges::count(names, seen.name) == 0; });
    // anyOf() takes a remainder by the size of the list, so it must not get an empty one.
    if (!choices.empty())
        tap(anyOf(choices).aim);
    return !choices.empty();
}

void Monkey::tapExit() {
    // The city's naming after the tutorial is left only by its button.
    const std::string rename = driver.game().context().language.translate("RENAME");
    // Escape is sent only when no such button is seen and an overlay is up.
    if (!tapOneOf({"close", "CLOSE", "NO", rename, iconPicture("cross"), iconPicture("home")}) &&
        driver.level().scenes.isOverlay())
        run("key escape");
}

/// Ends what is going on, and taps a button of the bottom bar. A tick that did nothing the first
/// time belongs to a building that cannot stand there, which only the cross takes away.
bool Monkey::findButton(std::string_view icon) {
    // Three rounds suffice for the longest way out of a half-placed building: the tick, which may
    // do nothing, then the cross, then the button itself.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const bool isFound = tapOneOf({iconPicture(icon)});
        if (!isFound && (attempt > 0 || !tapOneOf({iconPicture("tick")})))
            tapExit();
        wait(400);
        if (isFound)
            return true;
    }
    return false;
}

void Monkey::takeBuilding() {
    if (screenName() != "addbuilding" && !findButton("build"))
        return;
    const Box screen = driver.display().viewport().visible();
    // Picks a card by chance: any x, at the fixed height of the cards. If the card offers no BUILD
    // button, the last step does nothing.
    tap({anywhere().x, screen.y + screen.height - buildMenuRise});
    wait(400);
    tapOneOf({"BUILD"});
}

void Monkey::takeTool() {
    if (!findButton("tools"))
        return;
    tapOneOf({iconPicture("road"), iconPicture("path"), iconPicture("water"),
              iconPicture("road-upgrade"), iconPicture("path-upgrade"), iconPicture("texture"),
              iconPicture("bulldoze")});
}

void Monkey::tapSomething() {
    // With a tool in hand, four turns in five go to the map, where the tool has its effect.
    if (driver.level().interaction.hasTool() && !oneIn(5))
        return tapMap();
    tap(onSomething());
    // Most screens take no input while they fade in; the other half of the taps tries that.
    if (oneIn(2))
        wait(random.between(100, 300));
}

void Monkey::tapMap() {
    tap(onTheMap());
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

void Monkey::tapAgain() {
    tap(lastTap);
}

void Monkey::drag() {
    // The three starts are equally likely: a third for the last tap, and half of the other two
    // thirds for each of the rest.
    const Vec2 from = oneIn(3) ? lastTap : oneIn(2) ? onSomething() : onTheMap();
    const Vec2 to = oneIn(4) ? anywhere() : onTheMap();
    touch("down", 0, from);
    if (oneIn(5))
        wait(random.between(300, 900));
    const int steps = random.between(1, 5);
    // The 1.0 keeps the division from being one of integers. With 4 steps the moves end at 0.25,
    // 0.5, 0.75 and 1 of the way.
    for (int step = 1; step <= steps; ++step)
        touch("move", 0, from + (to - from) * (1.0 * step / steps));
    // What happens while the finger is down is seldom thought of.
    if (oneIn(12))
        (this->*anyOf(std::array{&Monkey::pressKey, &Monkey::resize, &Monkey::suspend}))();
    else if (oneIn(2))
        wait(150);
    touch("up", 0, to);
    lastTap = to;
}

void Monkey::pinch() {
    const Vec2 middle = onTheMap();
    Vec2 reach{20 + random.fraction() * 100, random.fraction() * 60};
    const double growth = 0.5 + random.fraction();
    // The fingers lie on opposite sides of the middle, and their reach is scaled after each phase.
    // A reach of 80 with growth 0.5 gives 80, 40, 20 and 10; growth above 1 spreads them instead.
    for (const char* phase : {"down", "move", "move", "up"}) {
        touch(phase, 0, middle - reach);
        touch(phase, 1, middle + reach);
        reach = reach * growth;
    }
}

void Monkey::restFinger() {
    // The spare finger must not go down twice, so a second call lifts it.
    if (resting)
        return liftFingers();
    resting = oneIn(2) ? onSomething() : onTheMap();
    touch("down", spareFinger, *resting);
    // One time in four the finger stays down, until a later call, leave() or a restart ends it.
    if (!oneIn(4)) {
        tapSomething();
        liftFingers();
    }
}

void Monkey::liftFingers() {
    // Emptied before the command runs, so that a failure or restart inside run() cannot lead to a
    // second lift.
    if (const auto point = std::exchange(resting, std::nullopt))
        touch("up", spareFinger, *point);
}

void Monkey::turnWheel() {
    const Vec2 point = onTheMap();
    run(fmt::format("wheel {:.1f} {:.1f} {}", point.x, point.y, random.between(-4, 5)));
}

void Monkey::pressKey() {
    // A screenshot is slow.
    const char* key = oneIn(100) ? "space" : anyOf(keys);
    run(fmt::format("key {} {}", key, oneIn(4) ? random.between(0, 400) : 0));
}

void Monkey::type() {
    if (!driver.display().input().focusedField())
        return tapSomething();
    run(fmt::format("type {}", anyOf(texts)));
    if (oneIn(2))
        run("key enter");
}

void Monkey::resize() {
    run(fmt::format("resize {}", anyOf(windowSizes)));
}

void Monkey::suspend() {
    run("suspend");
    run("resume");
}

void Monkey::pause() {
    wait(oneIn(200) ? random.between(5'000, 40'000) : random.between(30, 700));
}

void Monkey::draw() {
    run("draw");
}

/// The drags soon carry the camera out to sea, where little can go wrong.
void Monkey::lookAtTown() {
    const LevelContext& level = driver.level();
    if (!level.isPlayActive() || level.scenes.isOverlay())
        return tapSomething();
    std::vector<GridPoint> anchors;
    for (const GridPoint at : wholeMap) {
        const Building& tile = level.city.buildings(at.x, at.y);
        if (tile.hasBuilding() && !tile.building.isTree())
            anchors.push_back(at);
    }
    // A map with nothing but trees gives no anchors, and anyOf() cannot draw from an empty list.
    const GridPoint at = anchors.empty() ? GridPoint{100, 100} : anyOf(anchors);
    run(fmt::format("look {} {} 1", at.x, at.y));
    tap(contentSize * 0.5);
}

void Monkey::restart() {
    // The absences run from none to about 46 days; the negative one is two hours backwards, as
    // after a clock was set back.
    constexpr int secondsAway[]{0, 600, 90'000, 4'000'000, -7'200};
    startAgain(oneIn(3) ? "crash" : fmt::format("restart {}", anyOf(secondsAway)));
}

}  // namespace varnholt::test
