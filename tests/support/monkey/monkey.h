#pragma once

#include "platform/random.h"
#include "support/monkey/aim.h"

#include <fstream>
#include <optional>

namespace varnholt::test {

/// Plays without sense, and demands that the game bears it. All that it does is a command of the
/// driver, so a transcript of a run is a script that repeats it.
class Monkey {
public:
    /// Each command goes to the file `transcript`, if one is named, before it is run.
    Monkey(Driver& driver, std::uint64_t seed, const std::string& transcript = {});

    /// Throws at a caught failure, and when the checks at the end, or on the way, fail.
    void play(int events);
    /// Finds the way from any screen, tool or visit to the own map, or throws.
    void leave();

    /// How many events met each overlay or, on the map, each tool.
    const std::map<std::string, int>& whereabouts() const { return eventsAt; }

private:
    void run(const std::string& command);
    void touch(const char* phase, int finger, Vec2 point);
    void tap(Vec2 point);
    bool tapOneOf(std::initializer_list<std::string> names);
    bool findButton(std::string_view icon);
    void wait(int milliseconds);
    void act();
    void startAgain(const std::string& command);
    bool tryAnExit(int attempt);
    void followTutorial();
    void liftFingers();

    bool oneIn(int count) { return random.between(1, count) == 1; }
    template <class List>
    auto anyOf(const List& list) {
        return list[random.next() % std::size(list)];
    }
    std::string screenName() const;
    Vec2 anywhere();
    Vec2 onTheMap();
    Vec2 onSomething();

    // The events.
    void tapSomething();
    void tapExit();
    void takeTool();
    void takeBuilding();
    void tapMap();
    void tapAnywhere();
    void tapAgain();
    void drag();
    void pinch();
    void restFinger();
    void turnWheel();
    void pressKey();
    void type();
    void resize();
    void suspend();
    void pause();
    void draw();
    void lookAtTown();
    void restart();

    Driver& driver;
    Random random;
    Curiosity curiosity;
    std::ofstream transcript;
    std::map<std::string, int> eventsAt;
    bool isBuilder = false;
    Vec2 lastTap;
    /// Where a spare finger lies while the other events go on.
    std::optional<Vec2> resting;
};

}  // namespace varnholt::test
