/*
 * Starts the whole game over a temporary home folder and checks what the player and the log see in
 * the first seconds. A test first adjusts the options, then calls start(), which builds the
 * platform and the game on it, and then runs frames with wait(). Results are read from the texts
 * on the stage, the collected log, the game's statistics or the requests that reached a local
 * server. The last test needs no game and checks only how the command line fills the options.
 */
#include "app/game.h"
#include "app/options.h"
#include "support/loopbackserver.h"
#include "support/screenstage.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct StartUp : testing::Test {
    StartUp() {
        options.services = {.resources = resourceFolder(), .home = home.path(), .locale = "en"};
        options.console = Console([this](std::string_view line) { (log += line) += "\n"; });
    }
    void start() {
        platform.emplace(options.services, options.window);
        game.emplace(*platform, options);
    }
    // Runs whole frames, so a span that is not a multiple of frameTime is rounded up. Transfers
    // are waited for before each step, so results depend on frames and not on network speed.
    void wait(Millis span) {
        for (Millis time = 0ms; time < span; time += frameTime) {
            platform->services.http.waitForTransfers(10s);
            platform->step();
        }
    }
    bool shows(std::string_view text) {
        return static_cast<bool>(findText(platform->display.stage(), text));
    }
    // Throws inside the scheduler's guard, then runs a frame so that a report can go out. In a
    // debug run the exception leaves protect() and this method.
    void fail(const char* text) {
        platform->services.scheduler.protect([text] { throw std::runtime_error(text); });
        wait(frameTime);
    }

    static constexpr const char* studio = "TOLVANE GAME STUDIOS";
    static constexpr const char* waiting = "downloading data, please wait...";
    TempFolder home;
    std::string log;
    RunOptions options;
    // The game holds on to the platform, so it is declared after it and destroyed before it.
    std::optional<Platform> platform;
    std::optional<Game> game;
};

TEST_F(StartUp, GoesFromTheSplashToTheLoadingScreenAndThenKeepsQuiet) {
    start();
    // The waits add up: the splash shows at 4.4 s, the loading text at 5.7 s, and by 6.1 s nothing
    // has been logged about playing offline.
    wait(4400ms);
    EXPECT_TRUE(shows(studio) && !shows(waiting));
    EXPECT_TRUE(game->context().gameStats.gotData);
    wait(1300ms);
    EXPECT_TRUE(!shows(studio) && shows(waiting) && shows("v1.11   -   1110"));
    wait(400ms);
    EXPECT_THAT(log, HasSubstr("production build = 1.11  1110 running on Linux"));
    EXPECT_THAT(log, Not(HasSubstr(game->context().gameStats.deviceID)));
    EXPECT_THAT(log, Not(HasSubstr("playing offline")));
}

TEST_F(StartUp, ADebugRunIsQuickTalksAndStopsAtAFailure) {
    options.debug = true;
    start();
    wait(2600ms);
    EXPECT_THAT(log, HasSubstr("deviceID = " + game->context().gameStats.deviceID));
    EXPECT_THAT(log, HasSubstr("playing offline"));
    EXPECT_THROW(fail("broken"), std::runtime_error);
}

TEST_F(StartUp, StopsWithoutTheCatalogue) {
    const TempFolder resources;
    // Only the fonts are copied, so the error text can be drawn while the catalogue cannot be
    // found.
    std::filesystem::copy(resourceFolder() / "fonts", resources.path() / "fonts");
    options.services.resources = resources.path();
    start();
    wait(7s);
    EXPECT_TRUE(shows("GAME CANNOT LOAD") && !shows(waiting));
    EXPECT_FALSE(game->context().gameStats.gotData);
}

TEST_F(StartUp, ReportsAFailureUnlessItRepeatsTheLastAndCountsLowMemory) {
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{}; });
    // The address must be set before start(), which hands the services to the platform.
    options.services.server = server.url();
    start();
    platform->services.device.lowMemory.emit();
    wait(700ms);
    platform->services.device.lowMemory.emit();
    EXPECT_EQ(game->context().gameStats.lowMemoryCount, 1);

    // A failure is compared only with the one just before it: a, a, b, a gives the reports a, b,
    // a.
    for (const char* text : {"a", "a", "b", "a"})
        fail(text);
    std::string reports;
    for (const auto& request : server.requests())
        if (request.target.ends_with("logerror.php"))
            reports += request.body + " ";
    EXPECT_EQ(reports, "errortext=a&ver=1.11 errortext=b&ver=1.11 errortext=a&ver=1.11 ");
}

TEST(CommandLine, FillsTheOptionsOrEndsTheProgram) {
    RunOptions options;
    // Gives each parse a fresh parser but the same options, so values stay from call to call. The
    // result is empty when the program should go on, and otherwise its exit code.
    const auto parse = [&](std::vector<const char*> words) {
        CLI::App commandLine;
        addOptions(commandLine, options);
        words.insert(words.begin(), "varnholt");
        return parseOptions(commandLine, static_cast<int>(words.size()), words.data());
    };
    EXPECT_TRUE(std::filesystem::equivalent(options.services.resources, resourceFolder()));
    EXPECT_EQ(parse({"--home", "here", "--store", "ios", "--account", "ann"}), std::nullopt);
    EXPECT_EQ(options.services.home, "here");
    EXPECT_TRUE(options.services.pictures.empty());
    EXPECT_EQ(options.services.store, Store::Ios);
    EXPECT_EQ(options.services.account, "ann");

    EXPECT_EQ(parse({"--version"}), 0);
    EXPECT_GT(parse({"--store", "corner"}), 0);
    EXPECT_GT(parse({"--server", "ftp://host"}), 0);
}

}  // namespace
}  // namespace varnholt::test
