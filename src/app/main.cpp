/*
 * Reads the command line, builds the platform and the game on it, and runs the loop until it
 * returns; a standard exception that gets this far becomes one line on stderr and a failure
 * status.
 */
#include "app/game.h"
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    using namespace varnholt;
    RunOptions options;
    CLI::App commandLine("An isometric city builder.", "varnholt");
    addOptions(commandLine, options);
    if (const auto status = parseOptions(commandLine, argc, argv))
        return *status;

    Platform platform(options.services, options.window);
    // Declared after the platform that it refers to, so it is destroyed first.
    Game game(platform, options);
    platform.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "varnholt: {}\n", error.what());
    return EXIT_FAILURE;
}
