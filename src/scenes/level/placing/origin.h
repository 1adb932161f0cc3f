#pragma once

#include <cstdint>
#include <optional>
#include <variant>

namespace varnholt {

/// Where a new building comes from.
namespace origin {
struct Purchase {};

/// Free, without experience; the copy leaves the warehouse when it is confirmed.
struct Stored {
    int upgrade = 0;
    std::optional<int> index;  ///< Which of the stored copies, from 1.
};

/// The free reward of a notification, which counts as collected when it is confirmed.
struct Reward {
    std::int64_t notificationID = 0;
};
}  // namespace origin

using Origin = std::variant<origin::Purchase, origin::Stored, origin::Reward>;

}  // namespace varnholt
