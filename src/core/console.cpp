/*
 * Supplies a sink that writes log lines to stdout, and checks an identifier against the
 * developers' list.
 */
#include "core/console.h"

#include "core/settings.h"
#include "core/text.h"

#include <algorithm>
#include <cstdio>

namespace varnholt {

Console Console::standardOutput() {
    return Console([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // Flushed line by line, so lines already printed survive a crash.
        std::fflush(stdout);
    });
}

bool isDeveloperDevice(std::string_view deviceID) {
    const auto devices = split(settings::developerDevices, ",");
    // An empty identifier never matches, whatever the list holds.
    return !deviceID.empty() && std::ranges::count(devices, deviceID) > 0;
}

}  // namespace varnholt
