/*
 * Finds the document for a path: first among the built-in pages, then the games list, then the
 * pictures in the database. A path that none of them knows ends in a 404.
 */
#include "server/site.h"

#include "server/endpoints.h"

namespace varnholt::server {
namespace {

struct Page {
    std::string_view path;
    std::string_view html;
};

/// The pages of resources/site/, as they stood when the server was built.
constexpr Page pages[] = {
#include "sitepages.inc"
};

}  // namespace

Document sitePage(std::string_view path, Connection& database) {
    for (const Page& page : pages) {
        if (page.path == path)
            return {std::string(page.html), "text/html; charset=utf-8"};
    }
    if (path == "/games/games.json")
        return {jsonText(
            database.query("SELECT name, graphic, google, ios, amazon FROM games ORDER BY rowid"))};

    // The path is rebuilt from each row, so a `graphic` of "town" answers to "/games/town.jpg". A
    // game without a picture counts as not found.
    const Json pictures = database.query("SELECT picture FROM games WHERE '/games/' || graphic || "
                                         "'.jpg' = ? AND picture IS NOT NULL",
                                         {path});
    if (pictures.empty())
        throw Refusal(Refusal::NotFound, "no such page");
    return {pictures[0]["picture"].get<std::string>(), "image/jpeg"};
}

}  // namespace varnholt::server
