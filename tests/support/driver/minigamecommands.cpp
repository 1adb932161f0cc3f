#include "minigame/match3/jellyview.h"
#include "minigame/match3/rules/matches.h"
#include "platform/display/display.h"
#include "support/driver/driver.h"
#include "support/driver/sight.h"

#include <algorithm>

// Two players that know nothing of a game but what is on the screen.

namespace varnholt::test {

namespace {

using match3::Cell;

constexpr Vec2 screenCentre{contentWidth / 2, contentHeight / 2};
constexpr std::string_view chessFrame = "minigame/images/chessset.png#";
constexpr int mostChessMoves = 250;

bool showsText(Driver& driver, std::string_view part) {
    const Sight sight(driver.display());
    return std::ranges::any_of(
        sight.texts, [&](const Sighting& text) { return text.name.find(part) != text.name.npos; });
}

/// The coloured jewels that rest on a cell; it takes the special ones for plain.
match3::Grid jewelsInSight(Driver& driver) {
    match3::Grid grid;
    const Sight sight(driver.display());
    for (const Sighting& image : sight.images)
        for (const Cell cell : match3::playArea)
            if ((image.box.centre() - screenCentre - cellPosition(cell)).length() < 1)
                for (int colour = 1; colour <= match3::colours; ++colour)
                    if (image.name.starts_with(match3::getColourName(colour)))
                        grid[cell] = match3::Jelly{colour};
    return grid;
}

std::optional<match3::Swap> matchingSwap(match3::Grid grid) {
    for (const Cell cell : match3::playArea) {
        for (const Cell other : {cell + match3::toRight, cell + match3::downwards}) {
            if (!grid.at(cell) || !grid.at(other))
                continue;
            std::swap(grid[cell], grid[other]);
            if (!matchesOfSwap(grid, {cell, other}).empty())
                return match3::Swap{cell, other};
            std::swap(grid[cell], grid[other]);
        }
    }
    return {};
}

void swapJewels(Driver& driver, Arguments& arguments, Json&) {
    for (int left = arguments.whole(); left > 0; --left) {
        if (const auto swap = matchingSwap(jewelsInSight(driver))) {
            const Vec2 end = screenCentre + cellPosition(swap->second);
            driver.touch(0, TouchPhase::Began, screenCentre + cellPosition(swap->first));
            driver.touch(0, TouchPhase::Moved, end);
            driver.touch(0, TouchPhase::Ended, end);
        }
        driver.wait(2s);
    }
}

/// Where those frames of the chess set stand, leaving out the small ones of the side panel.
std::vector<Vec2> chessPictures(Driver& driver, std::initializer_list<int> frames) {
    std::vector<Vec2> places;
    const Sight sight(driver.display());
    for (const Sighting& image : sight.images)
        for (const int frame : frames)
            if (image.name == std::string(chessFrame) + std::to_string(frame) &&
                image.box.width > 30)
                places.push_back(image.aim);
    return places;
}

/// Taps White's pieces until one shows a target, and then that. The game-over panel comes a while
/// after the last move, over the pieces, and a tap must not close it.
void makeChessMove(Driver& driver) {
    for (const Vec2 piece : chessPictures(driver, {1, 2, 3, 4, 5, 6})) {
        if (showsText(driver, "GAME OVER"))
            return;
        const std::size_t marksBefore = chessPictures(driver, {7, 14}).size();
        driver.tap(piece);
        // The selection's own mark comes first, and the targets lie on top of all others.
        const std::vector<Vec2> marks = chessPictures(driver, {7, 14});
        if (marks.size() > marksBefore + 1) {
            driver.tap(marks.back());
            return;
        }
        driver.tap(piece);
    }
}

void playChess(Driver& driver, Arguments&, Json&) {
    for (int move = 0; move < mostChessMoves && !showsText(driver, "GAME OVER"); ++move) {
        makeChessMove(driver);
        driver.wait(400ms);
        if (showsText(driver, "promote"))
            driver.tap(chessPictures(driver, {2}).back());
        driver.wait(1600ms);
    }
}

}  // namespace

void addMiniGameCommands(Driver::Commands& commands) {
    commands.insert({{"swap-jewels", swapJewels}, {"play-chess", playChess}});
}

}  // namespace varnholt::test
