/*
 * Runs the leaderboard overlay: a row of tabs, a list of cities and a line with the player's rank.
 * A tap goes through handleTab, which selects the tab and starts a load, and showAnswer then fills
 * the list and the rank line. One request runs at a time, and taps on tabs are ignored meanwhile,
 * so the answer belongs to the board at the current index. Boards and tab buttons share their
 * indices.
 */
#include "scenes/cityleaderboard/cityleaderboard.h"

#include "core/gamestats.h"
#include "core/record/idlist.h"
#include "core/record/recordstore.h"
#include "core/server/dataserver.h"
#include "platform/display/scrollview.h"
#include "platform/services/utf8.h"
#include "scenes/citycontext.h"
#include "scenes/shared/citylist.h"
#include "utils/helpers.h"
#include "utils/ui/look.h"
#include "utils/ui/overlayframe.h"
#include "utils/ui/panels.h"
#include "utils/ui/textentry.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr int rankedCities = 500;
constexpr std::size_t longestName = 40;
/// More tabs than these scroll.
constexpr std::size_t tabsInView = 10;
/// Keeps the last line clear of the rank line.
constexpr double listBottomMargin = 20;

// The rank is the place in the list plus one, so it relies on the server's order. An absent player
// gets 501, which showAnswer reads as outside the ranking.
int findRank(const std::vector<CityRow>& cities, const std::string& deviceID) {
    const auto own = std::ranges::find(cities, deviceID, &CityRow::deviceID);
    return own == cities.end() ? rankedCities + 1 : static_cast<int>(own - cities.begin()) + 1;
}

}  // namespace

// The frame, tabs, list and rank line must all exist before the first tab is selected and loaded,
// since those two calls use them.
CityLeaderboard::CityLeaderboard(CityContext& game)
    : Overlay(game, "cityleaderboard"),
      boards(getBoards(game.language, game.gameStats.startVersion)) {
    frame = ui::newOverlayFrame(kit, *view,
                                {.onClose = [this] { close(result::LeaderboardClosed{}); }});
    if (const Box room = frame->tabRoom(); boards.size() > tabsInView)
        addScrollingTabs(room);
    else
        addTabs(*view, room);

    const Box body = frame->body();
    list = view->add<CityList>(
        game, Box{body.x, body.y + 6, body.width, body.height - 6 - listBottomMargin}, view);

    const auto line = view->addGroup({body.centre().x, body.bottom() - 3});
    line->addRect({}, {340, 30}, Colour::grey(0.13), 15)->setStroke(2, _uiColour4);
    rankLine = kit.addLabel(*line, {}, "", 15, _uiColour6, {.width = 310});

    selectTab(0);
    load();
}

// Each button takes the next free index, which is also that of its board. With ten boards in a
// room of 1000 a tab is 100 wide, and the third is centred at 250.
void CityLeaderboard::addTabs(Group& parent, Box box) {
    const double width = box.width / static_cast<double>(boards.size());
    for (const Board& board : boards) {
        const std::size_t index = tabs.size();
        tabs.push_back(ui::newTabButton(
            kit, parent,
            {.position = {box.x + (static_cast<double>(index) + 0.5) * width, box.centre().y},
             .size = {width, box.height},
             .text = board.label,
             .isTabStrip = true,
             .icon = board.icon,
             .iconSize = {34, 34},
             .onRelease = [this, index] { handleTab(index); }}));
    }
}

void CityLeaderboard::addScrollingTabs(Box room) {
    constexpr double arrowSide = 38;
    // The chosen tab reaches down into the folder.
    constexpr double overhang = 4;
    const Box window{room.x + arrowSide, room.y, room.width - 2 * arrowSide,
                     room.height + overhang};
    // Tabs keep the width at which ten fill the window. A window of 800 gives tabs of 80, so 15
    // boards make a strip of 1200 that can scroll by 400.
    const double width = window.width / tabsInView * static_cast<double>(boards.size());
    const auto strip = view->add<ScrollView>(
        ScrollOptions{.frame = window, .scrollsX = true, .scrollsY = false, .bounces = false});
    strip->setContentSize({width, window.height});
    // The buttons get the height of the room without the overhang, while the window around them is
    // taller by it.
    addTabs(*strip->content(), {0, 0, width, room.height});

    const auto addArrow = [&](const char* picture, double x, double target) {
        const auto arrow =
            kit.getImage(*view, picture, {x, room.centre().y}, Vec2{arrowSide, arrowSide} * 0.9);
        // An arrow is dimmed while the strip rests at that arrow's target. The comparison allows a
        // difference below 1, as offsets are fractional.
        const Action greyAtEnd = [arrow, strip, target] {
            const bool isAtEnd = std::abs(strip->offset().x - target) < 1;
            arrow->effect = isAtEnd ? effects::grayscale() : Effect{};
            arrow->alpha = isAtEnd ? 0.4 : 1;
        };
        // Run once by hand, because no scroll has happened yet and the left arrow must start out
        // dimmed.
        greyAtEnd();
        scope.listen(strip->scrolled, greyAtEnd);
        ui::whenTouchEnds(*arrow, [strip, target] { strip->scrollTo({target, 0}, 200ms); });
    };
    addArrow("previous", room.x + arrowSide / 2, 0);
    // The furthest offset depends on the content size, so it is read after that has been set.
    addArrow("next", room.right() - arrowSide / 2, strip->maxOffset().x);
}

// Tapping the current tab again normally does nothing, but the random board then fetches anew and
// the search board asks for another name.
void CityLeaderboard::handleTab(std::size_t index) {
    const Board::Kind kind = boards[index].kind;
    const bool actsAgain = kind == Board::Kind::Random || kind == Board::Kind::Search;
    if (isLoading || (index == current && !actsAgain))
        return;
    selectTab(index);
    if (kind != Board::Kind::Search)
        return load();
    // Nothing is requested until a name is entered. If the text is empty, the search tab stays
    // selected and the list keeps its earlier cities.
    ui::textentry(kit, scope,
                  {.title = kit.translate("city name"),
                   .button = kit.translate("SEARCH"),
                   .onDone = [this](const std::string& text) {
                       if (!text.empty())
                           load(text);
                   }});
}

// The old tab is switched off before the new one is switched on. When both are the same, as at the
// start or on a repeated search, the tab therefore ends up active.
void CityLeaderboard::selectTab(std::size_t index) {
    tabs[std::exchange(current, index)]->setInactive();
    tabs[index]->setActive();
    frame->setHeading(boards[index].heading);
}

// Loads the board at the current index, so selectTab must come first. The search text matters to
// the search board alone.
void CityLeaderboard::load(const std::string& searchText) {
    const Board& board = boards[current];
    isLoading = true;
    list->showLoading();
    rankLine->setText(kit.translate("calculating..."));
    // The rank line is hidden through its parent, so that its panel goes with the text.
    rankLine->parent()->isVisible = board.kind == Board::Kind::Ranking;

    const auto onAnswer = scope.guard([this](const Cities& cities) { showAnswer(cities); });
    if (board.kind == Board::Kind::Search)
        game.dataServer.searchLeaderboard(searchText, onAnswer);
    else if (board.kind == Board::Kind::Friends)
        game.dataServer.getFriends(onAnswer);
    else
        game.dataServer.getLeaderboard(board.sortKey, onAnswer);
}

// Called for failed requests too, so the loading flag is cleared first; otherwise the tabs would
// stay dead.
void CityLeaderboard::showAnswer(const Cities& cities) {
    const Board& board = boards[current];
    GameStats& stats = game.gameStats;
    isLoading = false;

    // The style refers to the board rather than copying it. This holds because the list of boards
    // is constant for the life of the overlay, and rows keep the number format of the board they
    // were loaded for.
    CityListStyle style{
        .name =
            [this, &stats](const CityRow& city) {
                if (city.deviceID == stats.deviceID)
                    return kit.translate("you");
                return utf8::left(city.name.empty() ? "New City" : city.name, longestName);
            },
        .figure = [&board](const CityRow& city) { return formatFigure(board, city.value); }};
    if (board.kind == Board::Kind::Friends)
        style.addMark = [this](Group& slot, const CityRow& city) {
            addRemoveCross(slot, city.deviceID);
        };
    list->show(cities, std::move(style));

    // A request that failed says nothing about the rank.
    if (!cities) {
        rankLine->parent()->isVisible = false;
        return;
    }
    const int rank = findRank(*cities, stats.deviceID);
    stats.myRank = rank;
    // The ordinal endings are English; the other languages add their own to the number.
    const std::string place =
        kit.language.getLanguage() == "en" ? rank_value(rank) : std::to_string(rank);
    // Rank 500 is still shown as a number; 501 stands for not found.
    rankLine->setText(rank <= rankedCities ? kit.translate("your rank: <>", place)
                                           : kit.translate("you are outside the top 500"));
}

// Adds the cross only to cities that are in the player's own list of friends; other rows get no
// mark.
void CityLeaderboard::addRemoveCross(Group& slot, const std::string& friendID) {
    if (!hasId(game.gameStats.friends, friendID))
        return;
    // The ID is copied into the handler, as the row it came from may not last until the tap. The
    // friend is removed from the stats and saved before the line is dropped, and no new request is
    // needed.
    ui::whenTapped(*kit.getImage(slot, "close", {}, Vec2{34, 34}), [this, friendID] {
        removeId(game.gameStats.friends, friendID);
        game.recordStore.saveData();
        list->dropCity(friendID);
    });
}

}  // namespace varnholt
