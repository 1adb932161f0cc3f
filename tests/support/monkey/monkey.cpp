#include "support/monkey/monkey.h"

#include "app/game.h"
#include "scenes/level/levelcontext.h"
#include "scenes/shared/tutorialsteps.h"
#include "support/driver/driver.h"
#include "support/monkey/checks.h"

#include <fmt/core.h>

namespace varnholt::test {

namespace {

constexpr int eventsBetweenChecks = 400;
/// Enough for the minute of the jewel game, and for a tutorial that is left by blind taps.
constexpr int mostAttemptsToLeave = 1500;

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, const std::string& transcriptFile)
    : driver(driver), random(seed) {
    if (!transcriptFile.empty())
        transcript.open(transcriptFile, std::ios::app);
}

void Monkey::play(int events) {
    for (int event = 1; event <= events; ++event) {
        try {
            ++eventsAt[screenName()];
            act();
            if (event % eventsBetweenChecks == 0 || event == events)
                leave();
            if (event == events)
                run("reload");
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("event {}: {}", event, error.what()));
        }
    }
}

void Monkey::leave() {
    liftFingers();
    for (int attempt = 0; tryAnExit(attempt); ++attempt)
        if (attempt == mostAttemptsToLeave)
            throw std::runtime_error(
                fmt::format("no way out of '{}': {}", screenName(), whyNotFree(driver)));
    run("check-map");
}

/// False when there is nothing left to leave.
bool Monkey::tryAnExit(int attempt) {
    // Long enough for whatever is fading to go, and for a delayed answer to come.
    wait(400);
    if (whyNotFree(driver).empty()) {
        run("icon build");
        wait(400);
        const bool isHeard = screenName() == "addbuilding";
        if (isHeard) {
            run("key escape");
            wait(600);
        }
        if (isHeard && whyNotFree(driver).empty())
            return false;
    }

    if (driver.level().gameStats.firstLoad)
        followTutorial();
    else if (attempt % 4 < 3)
        tapExit();
    else if (oneIn(3))
        tapMap();
    else
        tapSomething();
    return true;
}

/// The tutorial lets the player out only by doing its tasks, or where it offers to be skipped.
void Monkey::followTutorial() {
    const int step = driver.level().gameStats.tutorialStep;
    if (tutorial::isBuildStep(step)) {
        // A menu that was open when the window changed keeps its old place; opened again, it fits.
        if (screenName() == "addbuilding" && oneIn(3))
            return run("key escape");
        takeBuilding();
        wait(600);
        tapOneOf({iconPicture("tick")});
    } else if (step == tutorial::roadStep) {
        if (findButton("tools") && tapOneOf({iconPicture("path")})) {
            wait(300);
            tapMap();
            tapOneOf({iconPicture("tick")});
        }
    } else if (!tapOneOf({driver.game().context().language.translate("skip the tutorial")})) {
        tapAnywhere();
    }
}

void Monkey::run(const std::string& command) {
    const std::size_t failuresBefore = driver.failures().size();
    transcript << command << std::endl;
    driver.run(command);
    if (driver.failures().size() > failuresBefore)
        throw std::runtime_error(fmt::format("{}: caught '{}'", command, driver.failures().back()));
    if (driver.isRunning() && driver.platform().isExiting())
        startAgain("crash");
}

void Monkey::startAgain(const std::string& command) {
    resting.reset();
    run(command);
    run("start");
}

std::string Monkey::screenName() const {
    const std::string overlay = driver.game().context().scenes.activeScene();
    if (!overlay.empty())
        return overlay;
    const LevelContext& level = driver.level();
    if (!level.gameStats.myMap)
        return "visit";
    return level.interaction.hasTool() ? modeName(level.interaction.uiMode) : "map";
}

}  // namespace varnholt::test
