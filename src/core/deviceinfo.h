#pragma once

#include <string>

namespace varnholt {

class Device;
struct GameStats;
struct Services;

/// The platform, its version and the model, as the data server is told them.
std::string getDeviceModel(const Device& device);

/// The line that support mails begin with.
std::string getDebugInfo(const GameStats& gameStats, const Services& services,
                         std::size_t textureBytes);

}  // namespace varnholt
