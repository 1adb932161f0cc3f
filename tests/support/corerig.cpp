#include "support/corerig.h"

namespace varnholt::test {
namespace {

ServiceOptions completed(ServiceOptions options, const std::filesystem::path& folder) {
    if (options.resources.empty())
        options.resources = resourceFolder();
    if (options.home.empty())
        options.home = folder;
    options.seed = options.seed.value_or(1);
    options.epoch = options.epoch.value_or(CoreRig::epoch);
    return options;
}

}  // namespace

CoreRig::CoreRig(ServiceOptions options)
    : services(completed(std::move(options), folder.path())),
      catalogue({{.name = "r1", .displayName = "hut"}, {.name = "c1", .displayName = "stall"}}),
      goals{.achievements = {{"a", 1}, {"a", 2}, {"b", 1}, {"c", 1}, {"d", 1}},
            .challenges = {{"x"}, {"y"}, {"z"}},
            .tutorials = {{1}, {2}}} {
    gameStats.deviceID = services.files.deviceID();
    dataServer.testConnection();
}

void CoreRig::settle() {
    do {
        services.http.waitForTransfers(20s);
        services.poll();
        services.scheduler.advance();
    } while (services.http.pendingCount() > 0);
}

}  // namespace varnholt::test
