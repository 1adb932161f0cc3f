/*
 * Adds the commands that steer the run itself: waiting, suspending and resuming, ending or
 * restarting the game, setting options and running another script.
 */
#include "support/driver/driver.h"

namespace varnholt::test {

namespace {

// The order matters: the platform is closed first, then transfers get up to three seconds to
// finish, and only then is the game stopped.
void closeGame(Driver& driver) {
    driver.platform().close();
    driver.platform().services.http.waitForTransfers(3s);
    driver.stop();
}

void wait(Driver& driver, Arguments& arguments, Json&) {
    driver.wait(Millis(arguments.number()));
}

void suspend(Driver& driver, Arguments&, Json&) {
    driver.platform().suspend();
}

void resume(Driver& driver, Arguments&, Json&) {
    driver.platform().resume();
}

void close(Driver& driver, Arguments&, Json&) {
    closeGame(driver);
    driver.isClosed = true;
}

// Unlike close, this leaves isClosed alone. A number moves the clock on between the two runs, but
// only if an epoch was set: 1000 and "restart 3600" give 4600.
void restart(Driver& driver, Arguments& arguments, Json&) {
    closeGame(driver);
    if (!arguments.isEmpty() && driver.options.services.epoch)
        *driver.options.services.epoch += arguments.whole();
}

// Stops without closing the platform or waiting for transfers, so the game gets no such chance to
// finish its work.
void crash(Driver& driver, Arguments&, Json&) {
    driver.stop();
}

// Refused while the game runs, like the service options of the online commands.
void option(Driver& driver, Arguments& arguments, Json&) {
    if (driver.isRunning())
        throw std::runtime_error("options are set before the game starts");
    ServiceOptions& services = driver.options.services;
    const std::string name = arguments.word();
    if (name == "locale")
        services.locale = arguments.word();
    else if (name == "album")
        driver.album = arguments.rest();
    else if (name == "seed")
        services.seed = arguments.whole();
    else if (name == "epoch")
        services.epoch = static_cast<std::int64_t>(arguments.number());
    else if (name == "debug")
        driver.options.debug = true;
    else if (name == "profile")
        driver.options.profile = true;
    else
        throw std::runtime_error("no such option: " + name);
}

void run(Driver& driver, Arguments& arguments, Json&) {
    driver.runScript(arguments.word());
}

}  // namespace

void addRunCommands(Driver::Commands& commands) {
    commands.insert({{"wait", wait},
                     {"suspend", suspend},
                     {"resume", resume},
                     {"close", close},
                     {"restart", restart},
                     {"crash", crash},
                     {"option", option},
                     {"run", run}});
}

}  // namespace varnholt::test
