/*
 * Builds two texts about the running game: a short one that names the platform and model, and a
 * long line of labelled values that includes the short one. The long line starts with the game id
 * and grows piece by piece in a fixed order.
 */
#include "core/deviceinfo.h"

#include "core/gamestats.h"
#include "platform/services/codings.h"
#include "platform/services/services.h"

#include <fmt/core.h>

#include <ctime>

namespace varnholt {
namespace {

std::string utcText(std::time_t epochSeconds) {
    std::tm fields{};
    gmtime_r(&epochSeconds, &fields);
    std::array<char, 32> text{};
    // strftime returns the number of characters written, which becomes the length of the string.
    // The 20 characters of "2024-01-31T08:05:09Z" fit the 32 with room for the closing zero.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &fields)};
}

const char* detailWord(Detail detail) {
    if (detail == Detail::Full)
        return "high";
    return detail == Detail::Reduced ? "medium" : "off";
}

}  // namespace

std::string getDeviceModel(const Device& device) {
    const std::string platform =
        fmt::format("{} {} ", device.platformName(), device.platformVersion());
    if (!device._isIOS)
        return platform + " " + device.model();
    // Only the device family is kept, so "iPad13,4" gives "iPad". An architecture with neither
    // word counts as an iPhone.
    for (const char* kind : {"iPod", "iPad"})
        if (device.architecture().find(kind) != std::string::npos)
            return platform + kind;
    return platform + "iPhone";
}

std::string getDebugInfo(const GameStats& gameStats, const Services& services,
                         std::size_t textureBytes) {
    constexpr std::size_t megabyte = 1 << 20;
    std::string line = "game id = " + gameStats.deviceID;
    const auto add = [&](const char* label, const auto& value) {
        line += fmt::format(", {} = {}", label, value);
    };
    add("device id", services.files.deviceID());
    add("game", gameTitle);
    add("city", gameStats.cityName);
    add("build", fmt::format("{} ({})", _buildNumber, _buildCode));
    add("model", getDeviceModel(services.device));
    // Whole megabytes, with the rest cut off: 3,000,000 texture bytes show as 2MB.
    add("mem", fmt::format("{}MB GPU= {}MB", services.device.memoryInUse() / megabyte,
                           textureBytes / megabyte));
    add("level", gameStats.level);
    add("days", gameStats.daysPlayed);
    add("gpId", gameStats.gpId);
    add("aId", gameStats.appleId);
    add("aR", gameStats.appRatedValue);
    add("rC", gameStats.resetCount);
    add("lan", gameStats.language);
    add("dD", utcText(services.clock.epochSeconds()));
    add("sV", numberText(gameStats.startVersion));
    add("s", numberText(gameStats.avgFPS));
    // An absent count is written as "nil", so this label is always there, unlike the last two
    // below.
    line +=
        ", lM =" + (gameStats.lowMemoryCount ? std::to_string(*gameStats.lowMemoryCount) : "nil");
    add("a", numberText(gameStats.adsShown));
    add("d", detailWord(gameStats.detail));
    if (gameStats.noFill)
        add("nF", "true");
    // Tests whether there is a count, not its value, so a stored 0 is still written.
    if (gameStats.resumeCount)
        add("sR", *gameStats.resumeCount);
    return line;
}

}  // namespace varnholt
