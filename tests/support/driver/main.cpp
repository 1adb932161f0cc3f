#include "support/driver/driver.h"
#include "support/folders.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace varnholt;
    // Without --home, never the player's own city.
    const test::TempFolder scratchHome;
    RunOptions options = test::headlessOptions(scratchHome.path());
    options.services.locale.clear();
    options.console = Console([](std::string_view line) { std::cerr << line << '\n'; });

    CLI::App commandLine("Plays the game off screen, by commands from the standard input.",
                         "varnholt-drive");
    addOptions(commandLine, options);
    commandLine.add_option("--seed", options.services.seed, "Of the random numbers");
    commandLine.add_option("--epoch", options.services.epoch, "The date at the start, in seconds");
    std::pair<int, int> size{960, 540};
    commandLine.add_option("--size", size, "Of the screen, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    if (const auto status = parseOptions(commandLine, argc, argv))
        return *status;
    std::tie(options.window.width, options.window.height) = size;

    test::Driver driver(options);
    bool allWent = true;
    for (std::string line; !driver.isClosed && std::getline(std::cin, line);) {
        const Json answer = driver.execute(line);
        allWent = allWent && answer["ok"] == true;
        std::cout << jsonText(answer) << std::endl;
    }
    return allWent ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "varnholt-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
