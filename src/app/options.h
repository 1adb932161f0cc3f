#pragma once

#include "core/console.h"
#include "platform/platform.h"

namespace CLI {
class App;
}

namespace varnholt {

/// How the game is run. As made, it is an ordinary start on the desktop.
struct RunOptions {
    RunOptions();

    ServiceOptions services;
    WindowOptions window;
    bool debug = false;
    bool profile = false;
    Console console = Console::standardOutput();
};

/// Declares the game's command line. Parsing it fills `options`.
void addOptions(CLI::App& commandLine, RunOptions& options);

/// Parses it. Gives the exit status when the program is to end here: after --help, --version, or
/// one line about a bad option.
std::optional<int> parseOptions(CLI::App& commandLine, int argc, const char* const* argv);

}  // namespace varnholt
