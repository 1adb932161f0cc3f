/*
 * Sets the defaults of a run and lets the command line overwrite them. The constructor fills in
 * the folders, the server and the site; `addOptions` gives each text option a callback that writes
 * into the caller's `RunOptions`; `parseOptions` sets those callbacks off and turns an early end
 * into an exit status. The callbacks hold references, so the options must outlive the parse.
 */
#include "app/options.h"

#include "core/settings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace varnholt {

namespace {

/// Those of its prefix when the program is installed; else the nearest "resources" beside or above
/// it, so that it runs from its build folder.
std::filesystem::path findResources() {
    // With an error code these calls do not throw. If the link cannot be read, `start` is empty
    // and the search falls back to paths relative to the working folder.
    std::error_code ignored;
    const auto start = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // For /usr/bin/varnholt this is /usr/share/varnholt, and it counts only if it holds a "data"
    // folder.
    if (auto installed = start.parent_path() / "share/varnholt";
        std::filesystem::is_directory(installed / "data", ignored))
        return installed;
    // From /a/b/build it tries /a/b/build, /a/b and /a in turn. The root has no relative path,
    // which ends the loop.
    for (auto folder = start; folder.has_relative_path(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "resources/data", ignored))
            return folder / "resources";
    return start / "resources";
}

// A CLI11 validator: an empty result accepts the value, and any other text is the error shown.
// Only the scheme is tested.
std::string checkAddress(const std::string& address) {
    const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
    return isWeb ? "" : "expected an address such as https://example.org";
}

}  // namespace

RunOptions::RunOptions()
    : services{.resources = findResources(),
               .home = Files::defaultHome(),
               .pictures = Files::userPictures(),
               .server = std::string(settings::dataServer),
               .site = std::string(settings::webSite),
               .isHeadless = false},
      window{.title = gameTitle, .icon = "images/appicon.png"} {}

void addOptions(CLI::App& commandLine, RunOptions& options) {
    ServiceOptions& services = options.services;
    const auto addText = [&](const char* name, const char* valueName, const char* help,
                             std::function<void(const std::string&)> take) {
        return commandLine.add_option_function<std::string>(name, std::move(take), help)
            ->option_text(valueName);
    };
    const std::map<std::string, Store> stores{
        {"google", Store::Google}, {"ios", Store::Ios}, {"amazon", Store::Amazon}};

    commandLine.set_version_flag("--version",
                                 fmt::format("{} {} ({})", gameTitle, _buildNumber, _buildCode));
    addText("--home", "DIR", "Keep the city, and screenshots, in this folder",
            [&services](const std::string& home) {
                services.home = home;
                // The default pictures folder is dropped, since this option moves the screenshots
                // along with the city.
                services.pictures.clear();
            });
    addText("--server", "URL", "Play online with this data server",
            [&services](const std::string& address) { services.server = address; })
        ->check(checkAddress);
    addText("--site", "URL", "The web site with the help pages and the games list",
            [&services](const std::string& address) { services.site = address; })
        ->check(checkAddress);
    // The callback runs during the parse, after this function has returned, so it keeps its own
    // copy of the map. The check admits only the map's keys, so `at` finds the name.
    addText("--store", "google|ios|amazon", "Behave as that store's build",
            [&services, stores](const std::string& name) { services.store = stores.at(name); })
        ->check(CLI::IsMember(stores));
    addText("--account", "ID", "The account that signing in gives in a store's build",
            [&services](const std::string& account) { services.account = account; });
    commandLine.add_flag(
        "--debug", options.debug,
        "Shorten the splash, show the frame rate, keep the console on and stop at a failure");
    commandLine.add_flag("--profile", options.profile,
                         "With --debug, show where a frame's time goes");
}

std::optional<int> parseOptions(CLI::App& commandLine, int argc, const char* const* argv) {
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", app->get_name(), error.what());
    });
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as parse errors too. `exit` prints what belongs to
        // each and gives 0 for those two, nonzero for a real mistake.
        return commandLine.exit(error);
    }
    return std::nullopt;
}

}  // namespace varnholt
