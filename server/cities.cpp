#include "server/endpoints.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt::server {
namespace {

/// Three times the largest city there can be.
constexpr std::size_t maxUploadBytes = 8 << 20;
constexpr std::size_t maxRecordBytes = 1 << 20;

/// The column, and the key of the protocol, for each provider's account.
constexpr char google[] = "gpid";
constexpr char apple[] = "appleid";

bool isMap(const std::string& text) {
    // Megabytes of brackets would take a hundred times their size to parse.
    constexpr std::ptrdiff_t maxColumns = 1000;
    if (std::ranges::count(text, '[') + std::ranges::count(text, '{') > maxColumns)
        return false;
    const Json map = Json::parse(text, nullptr, false);
    const auto isListOf = [](const Json& list, auto isFit) {
        return list.is_array() && !list.empty() && std::all_of(list.begin(), list.end(), isFit);
    };
    return isListOf(map, [&](const Json& column) {
        return column.size() == map.size() && isListOf(column, std::mem_fn(&Json::is_string));
    });
}

void addCity(Database& database, const std::string& city) {
    database.query("INSERT OR IGNORE INTO cities (deviceid) VALUES (?)", {city});
}

Json rankingOf(const Request& request) {
    if (!request.has("rank1"))
        return nullptr;
    Json figures;
    for (int place = 1; place <= 6; ++place)
        figures.push_back(request.number(fmt::format("rank{}", place)));
    return figures.dump();
}

std::string upload(const Request& request, Database& database) {
    const std::string& city = request.city("did");
    addCity(database, city);
    database.query(
        "UPDATE cities SET uploaded = CURRENT_TIMESTAMP, name = ?, platform = ?, version = ?, "
        "level = ?, xp = ?, money = ?, gold = ?, net = ?, residential = ?, commercial = ?, "
        "industrial = ?, happiness = ?, ecology = ?, apprating = ?, ranking = ?, gpid = ?, "
        "appleid = ? WHERE deviceid = ?",
        {request.text("name"), request.text("pla"), request.number("ver"), request.number("lev"),
         request.number("xp"), request.number("mon"), request.number("gol"), request.number("net"),
         request.number("res"), request.number("com"), request.number("ind"), request.number("hap"),
         request.number("eco"), request.number("rating"), rankingOf(request), request.text(google),
         request.text(apple), city});

    // A summary alone leaves the last save in place.
    if (request.has("data") || request.has("map")) {
        const std::string& record = request.text("data", maxRecordBytes);
        const std::string& map = request.text("map", maxUploadBytes);
        if (!Json::parse(record, nullptr, false).is_object() || !isMap(map))
            throw Refusal(Refusal::BadRequest, "data and map are not a city");
        database.query("REPLACE INTO saves VALUES (?, ?, ?)", {city, record, map});
    }
    return acknowledged;
}

/// No save is an answer, not an error: after an error the game would refuse to start a new city.
std::string savedPart(const char* column, const Request& request, Database& database) {
    const Json rows = database.query(fmt::format("SELECT {} FROM saves WHERE deviceid = ?", column),
                                     {request.city()});
    return rows.empty() ? "null" : rows[0][column].get<std::string>();
}

std::string getRecord(const Request& request, Database& database) {
    return savedPart("record", request, database);
}

std::string getMap(const Request& request, Database& database) {
    return savedPart("map", request, database);
}

std::string setScore(const Request& request, Database& database) {
    addCity(database, request.city());
    database.query("UPDATE cities SET score = ? WHERE deviceid = ?",
                   {request.number("score"), request.city()});
    return acknowledged;
}

template <const char* account>
std::string setAccount(const Request& request, Database& database) {
    addCity(database, request.city("id"));
    database.query(fmt::format("UPDATE cities SET {} = ? WHERE deviceid = ?", account),
                   {request.text(account), request.city()});
    return acknowledged;
}

/// The asking device has just linked its own city too, so the one furthest on must come first.
template <const char* account>
std::string getAccountCity(const Request& request, Database& database) {
    return jsonText(database.query(
        fmt::format("SELECT deviceid, {0}, name, level, residential, likes FROM listed "
                    "WHERE {0} = ? AND {0} NOT IN ('0', '') "
                    "AND deviceid IN (SELECT deviceid FROM saves) ORDER BY xp DESC LIMIT 1",
                    account),
        {request.text(account)}));
}

std::string deleteCity(const Request& request, Database& database) {
    for (const char* statement :
         {"DELETE FROM cities WHERE deviceid = ?", "DELETE FROM saves WHERE deviceid = ?",
          "DELETE FROM visits WHERE ? IN (city, visitor)", "DELETE FROM ratings WHERE city = ?",
          "DELETE FROM logs WHERE deviceid = ?"})
        database.query(statement, {request.city()});
    return acknowledged;
}

constexpr Endpoint endpoints[] = {
    {"set.php", Endpoint::Method::Post, upload, maxUploadBytes},
    {"get.php", Endpoint::Method::Get, getRecord},
    {"getmap.php", Endpoint::Method::Get, getMap},
    {"setscore.php", Endpoint::Method::Get, setScore},
    {"setgp.php", Endpoint::Method::Post, setAccount<google>},
    {"setapple.php", Endpoint::Method::Post, setAccount<apple>},
    {"getgp.php", Endpoint::Method::Get, getAccountCity<google>},
    {"getapple.php", Endpoint::Method::Get, getAccountCity<apple>},
    {"delete.php", Endpoint::Method::Get, deleteCity},
};

}  // namespace

std::span<const Endpoint> cityEndpoints() {
    return endpoints;
}

}  // namespace varnholt::server
