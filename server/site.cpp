#include "server/site.h"

#include "server/endpoints.h"

#include <fmt/core.h>

namespace varnholt::server {
namespace {

struct Page {
    std::string_view path;
    const char* title;
    const char* body;
};

constexpr Page pages[] = {
    {"/games/veverirudede2/help.htm", "Help", R"(
<h2>Getting about</h2>
<p>Drag to move over the map, and pinch or turn the wheel to zoom. Tap a building to see how it is
doing, and to move, upgrade or remove it.</p>
<h2>Building a city</h2>
<p>Lay a road, put houses beside it and give their people work. Most buildings need power, water,
food and trash collection; a bubble over a building shows what it lacks.</p>
<h2>Growing</h2>
<p>Shops and workshops earn money. Building brings experience, and new levels bring new buildings.
Tap a padlock to buy the land around it. The advisor knows what to do next.</p>)"},
    {"/games/veverirudede2/FAQ.htm", "Questions and answers", R"(
<h2>When is my city saved?</h2>
<p>After every change and when you leave, once the tutorial is over. From level 10 on this server
keeps a copy too.</p>
<h2>How do I move my city to another device?</h2>
<p>Sign in under settings on both devices. The second one then offers you the city, if it has
reached level 10.</p>
<h2>Why can't I visit a city?</h2>
<p>It is below level 10, or was saved by a newer version of the game than yours.</p>
<h2>How do I get gold?</h2>
<p>From new levels, the daily bonus, achievements, challenges and adverts. Watch the sky, too.</p>)"},
    {"/games/veverirudede2/whatsnew.htm", "What's new", R"(
<h2>Version 1.11</h2>
<p>The first release.</p>)"},
    {"/privacy.htm", "Privacy", R"(
<p>When the game is pointed at this server, it sends a random game identifier, your city with its
name, figures, settings and map, your visits, likes and ratings, the kind of your device, and short
notes on events and errors. If you sign in, it also sends the identifier of that account.</p>
<p>Other players see your city and its game identifier. Whoever knows the identifier can read,
change or delete what this server keeps of the city, so put nothing private into it.</p>
<p>Ask the operator of this server to have your city deleted. Without a server the game sends
nothing.</p>)"},
};

std::string html(const Page& page) {
    return fmt::format(R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Varnholt City 2: {0}</title>
<body style="max-width: 40em; margin: 2em auto; padding: 0 1em; font: 18px/1.5 serif;
             color: #464641; background: #f5f0eb">
<h1>{0}</h1>{1}
</body>
</html>
)",
                       page.title, page.body);
}

}  // namespace

Document sitePage(std::string_view path, Database& database) {
    for (const Page& page : pages)
        if (page.path == path)
            return {html(page), "text/html; charset=utf-8"};
    if (path == "/games/games.json")
        return {jsonText(
            database.query("SELECT name, graphic, google, ios, amazon FROM games ORDER BY rowid"))};

    const Json pictures = database.query("SELECT picture FROM games WHERE '/games/' || graphic || "
                                         "'.jpg' = ? AND picture IS NOT NULL",
                                         {path});
    if (pictures.empty())
        throw Refusal(Refusal::NotFound, "no such page");
    return {pictures[0]["picture"].get<std::string>(), "image/jpeg"};
}

}  // namespace varnholt::server
