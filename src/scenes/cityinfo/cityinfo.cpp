/*
 * Builds the overlay's tabs and fills them from the game stats or the server. The info page is
 * drawn from local data, while the visitor lists and the ratings are requested when their tab is
 * drawn. Those requests lock the tab strip until the answer is in, so the current tab is still the
 * one that asked. The games are requested once, from the constructor, without a lock.
 */
#include "scenes/cityinfo/cityinfo.h"

#include "core/gamestats.h"
#include "platform/services/utf8.h"
#include "scenes/citycontext.h"
#include "scenes/cityinfo/pages.h"
#include "scenes/shared/citylist.h"
#include "utils/helpers.h"
#include "utils/ui/overlayframe.h"

namespace varnholt {

namespace {

constexpr int moreGamesLevel = 10;

}  // namespace

// The info page stands first and does not use the tab strip, which is assigned only when addTabs
// returns. The other pages lock and invalidate their tab through it.
CityInfo::CityInfo(CityContext& game) : Overlay(game, "cityinfo"), context(game) {
    using enum DataServer::Visitors;
    const auto frame = ui::newOverlayFrame(kit, *view, {.onClose = [this] { close(); }});
    body = frame->body();

    std::vector<ui::Tab> pages;
    const auto addTab = [&](std::string label, std::string heading, auto draw) {
        pages.push_back({.label = std::move(label), .heading = std::move(heading), .draw = draw});
    };
    addTab(kit.translate("INFO"), kit.translate("your progress"),
           [this](Group& page) { drawInfoPage(context, page, body); });
    addTab(kit.translate("VIEWS"), kit.translate("city views"),
           [this](Group& page) { loadVisitors(page, Views); });
    addTab(kit.translate("LIKES"), kit.translate("city likes"),
           [this](Group& page) { loadVisitors(page, Likes); });
    addTab(kit.translate("RATINGS"), kit.translate("city rating"),
           [this](Group& page) { loadRatings(page); });
    // The games are asked for at once, at every level, and their page is filled whenever they
    // come. Below level 10 there is no page for them.
    const bool hasGames = game.gameStats.level >= moreGamesLevel;
    if (hasGames)
        pages.push_back(
            {.label = kit.translate("MORE GAMES"), .heading = kit.translate("more games")});

    // The width is taken before the offline cut, so a tab is equally wide online and offline. With
    // five pages in a room of 1000, the single offline tab is still 200 wide.
    const double tabWidth = frame->tabRoom().width / static_cast<double>(pages.size());
    if (!game.gameStats._gameOnline)
        pages.resize(1);
    const std::size_t tabCount = pages.size();
    tabs = frame->addTabs({.tabs = std::move(pages), .tabWidth = tabWidth});
    // The games page was added last, hence the last index. Offline one tab is left and nothing is
    // requested.
    if (tabCount > 1)
        loadGames(hasGames ? &tabs->page(tabCount - 1) : nullptr);
}

// Serves both the views and the likes: the kind selects what the server is asked for and which
// figure a row shows.
void CityInfo::loadVisitors(Group& page, DataServer::Visitors kind) {
    const CityListStyle style{
        .name =
            [this](const CityRow& city) {
                return city.name.empty() ? kit.translate("New City")
                                         : utf8::left(city.name, longestCityName);
            },
        .figure =
            [kind](const CityRow& city) {
                return comma_value(kind == DataServer::Visitors::Views ? city.views : city.likes);
            },
        .addMark =
            [this](Group& slot, const CityRow& city) {
                if (parseNumber(city.action) == 1)
                    kit.getImage(slot, "yes1", {}, Vec2{30, 30});
            }};
    const auto list =
        page.add<CityList>(context, Box{body.x, body.y + 6, body.width, body.height - 6}, view);
    list->showLoading();

    // The list is fetched again at every return to its tab.
    tabs->invalidate(tabs->current());
    // The answer unlocks the strip before anything else, whether or not it holds cities, so a
    // failed request cannot leave the tabs locked.
    tabs->isLocked = true;
    game.dataServer.getVisitsAndLikes(
        kind, scope.guard([this, list, style](const std::optional<std::vector<CityRow>>& cities) {
            tabs->isLocked = false;
            list->show(cities, style);
        }));
}

void CityInfo::loadRatings(Group& page) {
    addLoadingNote(context, page, body);
    tabs->isLocked = true;
    // Clearing the page takes the loading note away before either outcome is drawn. Ratings that
    // arrived stay on the page; only a failure invalidates the tab, so that coming back to it asks
    // again.
    const auto show = [this, &page](const std::optional<Ratings>& ratings) {
        tabs->isLocked = false;
        page.clear();
        if (ratings)
            return drawRatingsPage(context, page, body, *ratings);
        addNothingFoundNote(context, page, body);
        tabs->invalidate(tabs->current());
    };
    game.dataServer.getRatings(game.gameStats.deviceID, scope.guard(show));
}

/// The strip stays empty until they come, and when none do.
void CityInfo::loadGames(Group* page) {
    game.dataServer.getGames(
        scope.guard([this, page](const std::optional<std::vector<GameRow>>& games) {
            // The page is filled even while another tab is showing. It is null when the player's
            // level gives no games tab, and the answer is then dropped.
            if (page && games)
                drawGamesPage(context, *page, body, *games);
        }));
}

}  // namespace varnholt
