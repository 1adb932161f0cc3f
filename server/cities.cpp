/*
 * Stores a player's city and gives it back: the summary and linked accounts go to the cities
 * table, the record and map to saves. The table of endpoints ties each request name to a function
 * that takes the request and a connection and returns JSON text. The functions that update a city
 * first make sure that its row exists, so scores, accounts and uploads can arrive in whichever
 * order. Uploads also pass a check that needs no connection.
 */
#include "server/endpoints.h"
#include "server/loadable.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt::server {
namespace {

/// Three times the largest city there can be.
constexpr std::size_t maxUploadBytes = 8 << 20;
// Given in both checkUpload and upload, so that the text that was checked is read again under the
// same limit.
constexpr std::size_t maxRecordBytes = 1 << 20;

/// The column, and the key of the protocol, for each provider's account.
constexpr char google[] = "gpid";
// Arrays with static storage can be template arguments, so the column name that setAccount and
// getAccountCity put into their SQL is fixed at compile time and does not come from the request.
constexpr char apple[] = "appleid";

// Leaves an existing row as it is. A new one has only its id and the defaults, and without it the
// UPDATE that follows would match nothing and still succeed.
void addCity(Connection& database, const std::string& city) {
    database.query("INSERT OR IGNORE INTO cities (deviceid) VALUES (?)", {city});
}

// Without rank1 the result is bound as null, which clears the ranking of an earlier upload.
// Otherwise the six figures become one JSON array, in order of place.
std::optional<std::string> rankingOf(const Request& request) {
    if (!request.has("rank1"))
        return std::nullopt;
    Json figures;
    for (int place = 1; place <= 6; ++place)
        figures.push_back(request.number(fmt::format("rank{}", place)));
    return figures.dump();
}

/// A summary alone leaves the last save in place.
bool hasSave(const Request& request) {
    return request.has("data") || request.has("map");
}

// Either field makes the request a save, and then both must load: a good map with a bad record is
// refused whole, summary included.
void checkUpload(const Request& request) {
    if (hasSave(request) && !(isLoadableRecord(request.text("data", maxRecordBytes)) &&
                              isLoadableMap(request.text("map", maxUploadBytes))))
        throw Refusal(Refusal::BadRequest, "data and map are not a city that the game can load");
}

std::string upload(const Request& request, Connection& database) {
    const std::string& city = request.city("did");
    addCity(database, city);
    // The column uploaded takes no parameter, and setting it is what makes the city appear in the
    // view `listed`. The values are only viewed, not copied; temporaries such as the result of
    // rankingOf last until the end of this whole statement, and so outlive the query.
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

    // Updated in place rather than replaced: a REPLACE deletes the old row first, which makes
    // SQLite copy every page of the old save aside in case the statement fails halfway.
    if (hasSave(request))
        database.query(
            "INSERT INTO saves VALUES (?, ?, ?) ON CONFLICT (deviceid) DO UPDATE SET "
            "record = excluded.record, map = excluded.map",
            {city, request.text("data", maxRecordBytes), request.text("map", maxUploadBytes)});
    return acknowledged;
}

/// No save is an answer, not an error: after an error the game would refuse to start a new city.
std::string savedPart(const char* column, const Request& request, Connection& database) {
    // A column name cannot be a bound parameter, so it becomes part of the SQL; both callers pass
    // literals. The stored text goes out as it stands, without being parsed.
    return database
        .text(fmt::format("SELECT {} FROM saves WHERE deviceid = ?", column), {request.city()})
        .value_or("null");
}

// The column record holds what upload read from the field data.
std::string getRecord(const Request& request, Connection& database) {
    return savedPart("record", request, database);
}

std::string getMap(const Request& request, Connection& database) {
    return savedPart("map", request, database);
}

// The latest score replaces the one before, even when it is lower.
std::string setScore(const Request& request, Connection& database) {
    addCity(database, request.city());
    database.query("UPDATE cities SET score = ? WHERE deviceid = ?",
                   {request.number("score"), request.city()});
    return acknowledged;
}

// Changes one account column and leaves the other alone. A later upload overwrites both with what
// it carries.
template <const char* account>
std::string setAccount(const Request& request, Connection& database) {
    addCity(database, request.city("id"));
    database.query(fmt::format("UPDATE cities SET {} = ? WHERE deviceid = ?", account),
                   {request.text(account), request.city()});
    return acknowledged;
}

/// The asking device has just linked its own city too, so the one furthest on must come first.
template <const char* account>
std::string getAccountCity(const Request& request, Connection& database) {
    // '0' is the column's default, so without the NOT IN a request for account 0 would match
    // cities that were never linked. The answer is an array of at most one city: of two with 500
    // and 9000 xp, the second.
    return jsonText(database.query(
        fmt::format("SELECT deviceid, {0}, name, level, residential, likes FROM listed "
                    "WHERE {0} = ? AND {0} NOT IN ('0', '') "
                    "AND deviceid IN (SELECT deviceid FROM saves) ORDER BY xp DESC LIMIT 1",
                    account),
        {request.text(account)}));
}

std::string deleteCity(const Request& request, Connection& database) {
    // Each statement has exactly one parameter, so the same id fits them all. Visits go in both
    // directions, those received and those made; ratings are only counted per rated city, so the
    // ones this city gave cannot be told apart and stay.
    for (const char* statement :
         {"DELETE FROM cities WHERE deviceid = ?", "DELETE FROM saves WHERE deviceid = ?",
          "DELETE FROM visits WHERE ? IN (city, visitor)", "DELETE FROM ratings WHERE city = ?",
          "DELETE FROM logs WHERE deviceid = ?"})
        database.query(statement, {request.city()});
    return acknowledged;
}

// The short entries take the defaults of Endpoint: a body of up to 64 KB, a city required, no
// check, not shared. For set.php the limit covers the whole body, so data and map together must
// fit in 8 << 20 = 8,388,608 bytes.
constexpr Endpoint endpoints[] = {
    {.name = "set.php",
     .method = Endpoint::Method::Post,
     .effect = Endpoint::Effect::Writes,
     .answer = upload,
     .maxBodyBytes = maxUploadBytes,
     .check = checkUpload},
    {.name = "get.php",
     .method = Endpoint::Method::Get,
     .effect = Endpoint::Effect::Reads,
     .answer = getRecord,
     .isShared = true},
    {.name = "getmap.php",
     .method = Endpoint::Method::Get,
     .effect = Endpoint::Effect::Reads,
     .answer = getMap,
     .isShared = true},
    {"setscore.php", Endpoint::Method::Get, Endpoint::Effect::Writes, setScore},
    {"setgp.php", Endpoint::Method::Post, Endpoint::Effect::Writes, setAccount<google>},
    {"setapple.php", Endpoint::Method::Post, Endpoint::Effect::Writes, setAccount<apple>},
    {"getgp.php", Endpoint::Method::Get, Endpoint::Effect::Reads, getAccountCity<google>},
    {"getapple.php", Endpoint::Method::Get, Endpoint::Effect::Reads, getAccountCity<apple>},
    {"delete.php", Endpoint::Method::Get, Endpoint::Effect::Writes, deleteCity},
};

}  // namespace

std::span<const Endpoint> cityEndpoints() {
    return endpoints;
}

}  // namespace varnholt::server
