/*
 * Adds the commands that let a seeded player loose on the game, make it leave, check the map and
 * reload. plain turns a function that takes just the driver into a command.
 */
#include "support/driver/driver.h"
#include "support/monkey/checks.h"
#include "support/monkey/monkey.h"

#include <nlohmann/json.hpp>

namespace varnholt::test {

namespace {

void monkey(Driver& driver, Arguments& arguments, Json& answer) {
    // The seed comes before the count, and the player gets the rest of the line.
    const int seed = arguments.whole();
    const int events = arguments.whole();
    Monkey player(driver, seed, arguments.rest());
    player.play(events);
    answer["events"] = player.whereabouts();
}

void leave(Driver& driver, Arguments&, Json&) {
    Monkey(driver, 1).leave();
}

template <void (*check)(Driver&)>
void plain(Driver& driver, Arguments&, Json&) {
    check(driver);
}

}  // namespace

void addMonkeyCommands(Driver::Commands& commands) {
    commands.insert({{"monkey", monkey},
                     {"leave", leave},
                     {"check-map", plain<checkMap>},
                     {"reload", plain<reload>}});
}

}  // namespace varnholt::test
