#pragma once

#include <string>
#include <string_view>

namespace varnholt {

class Device;
struct GameStats;

/// From this level on the server keeps the whole city, and not only its line in the leaderboards.
inline constexpr int onlineSaveLevel = 10;

/// What set.php is sent.
std::string uploadBody(const GameStats& gameStats, const Device& device, std::string_view mapJson);

}  // namespace varnholt
