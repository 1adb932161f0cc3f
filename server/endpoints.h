#pragma once

#include "server/database.h"
#include "server/request.h"

#include <span>

namespace varnholt::server {

struct Endpoint {
    enum class Method { Get, Post };
    /// Reads run beside each other, and beside the writes.
    enum class Effect { Reads, Writes };

    std::string_view name;
    Method method;
    Effect effect;
    /// Runs inside a transaction and gives the JSON text of the answer.
    std::string (*answer)(const Request&, Connection&);
    std::size_t maxBodyBytes = 64 << 10;
    /// Whether the headers must name a city.
    bool needsCity = true;
    /// Runs before the transaction, so that costly checks do not hold up the other requests.
    void (*check)(const Request&) = nullptr;
    /// Gives a part of the city's save, which many may ask for at once: they share one copy.
    bool isShared = false;
};

/// A player's own city: its saves, its score and its accounts.
std::span<const Endpoint> cityEndpoints();
/// Cities among each other: lists, visits, likes and ratings.
std::span<const Endpoint> socialEndpoints();
/// The clock, notifications and logs.
std::span<const Endpoint> serviceEndpoints();

/// The answer to a request that only reports something.
inline constexpr const char* acknowledged = "true";

/// Names are stored as they came, and may not be UTF-8.
inline std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace varnholt::server
