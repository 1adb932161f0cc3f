/*
 * Answers what players see of each other: leaderboards, searches, friends, visits, likes and
 * ratings. The lists of cities by rank, name or friendship are each described by a `Board`, from
 * which `list` builds the statement. Visits and ratings are counted in tables of their own, after
 * `requireCity` has found the cities concerned among those listed. The table at the end ties the
 * handlers to the protocol's names.
 */
#include "server/endpoints.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt::server {
namespace {

/// The game says "outside the top 500" to a player who is not in a list.
constexpr int maxRows = 500;

// `value`, `condition` and `order` are pasted into SQL as they stand, so they must be constants of
// the code. A "?" in `condition` needs its value passed to `list`. `sort` matters only to the
// boards in the table below.
struct Board {
    std::string_view sort;
    const char* value;
    const char* condition = "true";
    // Ends in `deviceid`, so that cities equal in value and xp keep the same order from one
    // request to the next.
    const char* order = "value DESC, xp DESC, deviceid";
    int rows = maxRows;
};

constexpr Board boards[] = {
    {"kq", "residential"},
    {"kq250", "residential", "level >= 250"},
    {"kq500", "residential", "level >= 500"},
    {"kq750", "residential", "level >= 750"},
    {"rating", "cityrating"},
    {"residential", "residential"},
    {"happiness", "happiness"},
    {"views", "views"},
    {"likes", "likes"},
    {"net", "net"},
    {"ecology", "ecology"},
    {"score", "score"},
    {"random", "residential", "level >= 10 AND deviceid IN (SELECT deviceid FROM saves)",
     "random()", 50},
};

/// Only the texts of this file go into the statement; what a player sent comes as `values`.
std::string list(Connection& database, const Board& board, const std::vector<Value>& values = {}) {
    // For "kq250" this reads "residential AS value", "WHERE level >= 250" and "LIMIT 500"; the
    // default order sorts by that alias.
    return jsonText(database.query(
        fmt::format(
            "SELECT deviceid, name, {} AS value, level, residential, likes, views, version, "
            "cityrating FROM listed WHERE {} ORDER BY {} LIMIT {}",
            board.value, board.condition, board.order, board.rows),
        values));
}

void requireCity(Connection& database, std::string_view city) {
    if (database.query("SELECT 1 FROM listed WHERE deviceid = ?", {city}).empty())
        throw Refusal(Refusal::NotFound, "no such city");
}

std::string getLeaderboard(const Request& request, Connection& database) {
    // Compares the `sort` member of each board and gives the end of the array when none is equal,
    // which must be tested before the pointer is used.
    const auto* board = std::ranges::find(boards, request.text("sort"), &Board::sort);
    if (board == std::end(boards))
        throw Refusal(Refusal::BadRequest, "no such leaderboard");
    return list(database, *board);
}

// `instr` looks for the name as plain text, so "%" and "_" are ordinary characters, as they would
// not be with LIKE.
std::string search(const Request& request, Connection& database) {
    return list(database, {.value = "residential", .condition = "instr(lower(name), lower(?))"},
                {request.text("name")});
}

// The ids travel as one JSON array in a single parameter, so the statement is the same for any
// number of them: a and b become ["a","b"]. A missing key gives [] and so no rows.
std::string getFriends(const Request& request, Connection& database) {
    return list(
        database,
        {.value = "residential", .condition = "deviceid IN (SELECT value FROM json_each(?))"},
        {Json(request.gameIds("ids")).dump()});
}

std::string getOwnCounts(const Request& request, Connection& database) {
    return jsonText(
        database.query("SELECT views, likes FROM listed WHERE deviceid = ?", {request.city()}));
}

// The headers name the city whose count goes up, and `did` names the visitor. Both must be listed
// before anything is stored.
std::string logVisit(const Request& request, Connection& database) {
    const std::string_view action = request.text("action");
    const std::string_view visitor = request.gameId("did");
    if (action != "view" && action != "like")
        throw Refusal(Refusal::BadRequest, "no such action");
    requireCity(database, request.city());
    // Made-up visitors would count for as many as anyone cares to invent.
    requireCity(database, visitor);
    // A city's visit to itself is acknowledged but not counted. For others the first visit stores
    // 1, and a repeated one raises that row's number and renews its time.
    if (visitor != request.city())
        database.query("INSERT INTO visits VALUES (?, ?, ?, 1, CURRENT_TIMESTAMP) "
                       "ON CONFLICT DO UPDATE SET number = number + 1, latest = CURRENT_TIMESTAMP",
                       {request.city(), action, visitor});
    return acknowledged;
}

/// A row's `action` is 1 when the asking player has returned the visit or the like.
std::string getVisitors(const Request& request, Connection& database) {
    // The protocol says "likes" here but "like" when one is logged, and the rows hold the latter;
    // hence the translation among the values below.
    const std::string_view action = request.text("action");
    if (action != "view" && action != "likes")
        throw Refusal(Refusal::BadRequest, "no such action");
    // ?1 is the asking city and ?2 the action. If B liked A, the row is (A, like, B); when A asks,
    // B is listed, and its `action` is 1 if (B, like, A) exists too. The join leaves out visitors
    // that are no longer listed.
    return jsonText(database.query(
        "SELECT deviceid, name, level, residential, likes, views, version, cityrating, "
        "EXISTS (SELECT 1 FROM visits WHERE city = deviceid AND action = ?2 AND visitor = ?1) AS "
        "action "
        "FROM visits AS theirs JOIN listed ON deviceid = theirs.visitor "
        "WHERE theirs.city = ?1 AND theirs.action = ?2 ORDER BY latest DESC, deviceid LIMIT ?3",
        {request.city(), action == "view" ? "view" : "like", maxRows}));
}

/// The protocol does not say who rates, so every rating counts.
std::string logRating(const Request& request, Connection& database) {
    const std::string_view rating = request.text("rating");
    // The size is tested because the comparison is of text: "10" sorts between "1" and "5" and
    // would otherwise pass.
    if (rating.size() != 1 || rating < "1" || rating > "5")
        throw Refusal(Refusal::BadRequest, "a rating is 1 to 5");
    // The city rated is the one in the headers, and `did` has to name it again.
    requireCity(database, request.city("did"));
    database.query(
        "INSERT INTO ratings VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET number = number + 1",
        {request.city(), request.number("rating")});
    return acknowledged;
}

// Any city may be asked about, not just the one in the headers. A rating that nobody has given has
// no row.
std::string getRatings(const Request& request, Connection& database) {
    return jsonText(
        database.query("SELECT rating, number FROM ratings WHERE city = ? ORDER BY rating DESC",
                       {request.gameId("did")}));
}

constexpr Endpoint endpoints[] = {
    {"getleaderboard.php", Endpoint::Method::Get, Endpoint::Effect::Reads, getLeaderboard},
    {"searchleaderboard.php", Endpoint::Method::Get, Endpoint::Effect::Reads, search},
    {"getfriends.php", Endpoint::Method::Post, Endpoint::Effect::Reads, getFriends},
    {"getmyrank.php", Endpoint::Method::Get, Endpoint::Effect::Reads, getOwnCounts},
    {"logvisitlike.php", Endpoint::Method::Get, Endpoint::Effect::Writes, logVisit},
    {"getvisitlike.php", Endpoint::Method::Get, Endpoint::Effect::Reads, getVisitors},
    {"lograting.php", Endpoint::Method::Get, Endpoint::Effect::Writes, logRating},
    {"getrating.php", Endpoint::Method::Get, Endpoint::Effect::Reads, getRatings},
};

}  // namespace

std::span<const Endpoint> socialEndpoints() {
    return endpoints;
}

}  // namespace varnholt::server
