/*
 * Answers the time and the notifications, and keeps the logs that games send. Each log handler
 * makes one line of text of its request and leaves the rest to `addLog`, which stores it under the
 * request's city and trims the table. The server finds the handlers through the table at the end,
 * whose `effect` decides whether they run in a transaction.
 */
#include "server/endpoints.h"

#include <fmt/core.h>

#include <ctime>

namespace varnholt::server {
namespace {

// Bounds the finished line, tag included: after "[1.2] " an error text has 4090 bytes left.
constexpr std::size_t maxLogBytes = 4096;
constexpr int maxLogRows = 100'000;

std::string addLog(Connection& database, const Request& request, const char* kind,
                   std::string_view text) {
    database.query(
        "INSERT INTO logs (time, deviceid, kind, text) VALUES (CURRENT_TIMESTAMP, ?, ?, ?)",
        {request.city(), kind, text.substr(0, maxLogBytes)});
    // Goes by the row just inserted, so it must follow the INSERT on the same connection. When
    // that row has id 100005, ids up to 5 go and at most 100000 rows stay; up to id 100000 nothing
    // is deleted.
    database.query("DELETE FROM logs WHERE id <= last_insert_rowid() - ?", {maxLogRows});
    return acknowledged;
}

std::string getTime(const Request&, Connection&) {
    return std::to_string(std::time(nullptr));
}

// SQLite compares these dates as text, so they must be stored as CURRENT_TIMESTAMP writes them,
// "YYYY-MM-DD HH:MM:SS".
std::string getNotifications(const Request& request, Connection& database) {
    return jsonText(
        database.query("SELECT id, header, text, url, imageurl, fbonly, notificationdate, "
                       "expirydate, money, gold, "
                       "building FROM notifications WHERE language IN ('', ?) AND notificationdate "
                       "<= CURRENT_TIMESTAMP "
                       "AND (expirydate = '' OR expirydate > CURRENT_TIMESTAMP) ORDER BY id DESC",
                       {request.text("lan")}));
}

// `npos` lifts the usual 256 bytes for the event itself, so a long one is cut by `addLog`; the
// device keeps the usual limit.
std::string logEvent(const Request& request, Connection& database) {
    return addLog(
        database, request, "event",
        fmt::format("[{}] {}", request.text("device"), request.text("event", std::string::npos)));
}

std::string logError(const Request& request, Connection& database) {
    return addLog(
        database, request, "error",
        fmt::format("[{}] {}", request.text("ver"), request.text("errortext", std::string::npos)));
}

// The amounts are read as numbers, so a malformed one is refused and nothing is logged.
std::string logBuilding(const Request& request, Connection& database) {
    return addLog(database, request, "building",
                  fmt::format("{} for {} money and {} gold", request.text("building"),
                              request.number("money"), request.number("gold")));
}

/// Only noted. The game announces a switch before it knows that it will succeed, so the old
/// identifier must go on giving the old city.
std::string linkGames(const Request& request, Connection& database) {
    return addLog(database, request, "link", request.gameId("linkdid"));
}

constexpr Endpoint endpoints[] = {
    {.name = "gettime.php",
     .method = Endpoint::Method::Get,
     .effect = Endpoint::Effect::Reads,
     .answer = getTime,
     .needsCity = false},
    {"getsystemnotifications.php", Endpoint::Method::Get, Endpoint::Effect::Reads,
     getNotifications},
    {"logevent.php", Endpoint::Method::Post, Endpoint::Effect::Writes, logEvent},
    {"logerror.php", Endpoint::Method::Post, Endpoint::Effect::Writes, logError},
    {"logbuilding.php", Endpoint::Method::Get, Endpoint::Effect::Writes, logBuilding},
    {"linkgames.php", Endpoint::Method::Get, Endpoint::Effect::Writes, linkGames},
};

}  // namespace

std::span<const Endpoint> serviceEndpoints() {
    return endpoints;
}

}  // namespace varnholt::server
