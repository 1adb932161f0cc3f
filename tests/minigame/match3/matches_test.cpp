/*
 * Tests the search for lines, the hint and the dealing of jellies on grids, without a running
 * round. boardWith gives a grid on which no swap makes a line, so the pieces named in a table row
 * decide its result. For the many shapes of a line of three, a plain search over swaps serves as
 * the second opinion.
 */
#include "boards.h"
#include "minigame/match3/rules/deal.h"
#include "minigame/match3/rules/matches.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace varnholt::match3 {
namespace {

// Trying right and down from each cell covers each neighbouring pair once. The grid is a copy but
// is swapped in place, so a pair without a match is swapped back before the next is tried.
bool hasMatchingSwap(Grid grid) {
    for (const Cell cell : playArea) {
        for (const Cell other : {cell + toRight, cell + downwards}) {
            if (!grid.jellyAt(cell) || !grid.jellyAt(other))
                continue;
            std::swap(grid[cell], grid[other]);
            if (!matchesOfSwap(grid, {cell, other}).empty())
                return true;
            std::swap(grid[cell], grid[other]);
        }
    }
    return false;
}

TEST(Match3Matches, AFallIsMatchedFromTheCellThatGetsTheBonus) {
    // The cell expected first is the second of four, the third of five and the crossing of a
    // cross. A row and a column of four both give Vertical, because the bonus follows the
    // orientation passed in and not the line.
    const struct {
        const char* pieces;
        Cell from;
        Kind bonus;
    } cases[] = {{"3,4=r 4,4=r 5,4=r", {3, 4}, Kind::Plain},
                 {"3,4=r 4,4=r 5,4=r 6,4=r", {4, 4}, Kind::Vertical},
                 {"4,3=r 4,4=r 4,5=r 4,6=r", {4, 4}, Kind::Vertical},
                 {"3,4=r 4,4=r 5,4=r 6,4=r 7,4=r", {5, 4}, Kind::Diamond},
                 {"3,4=r 4,4=r 5,4=r 4,3=r 4,5=r", {4, 4}, Kind::Wrapped},
                 {"3,4=D 4,4=D 5,4=D", {3, 4}, Kind::Plain}};
    for (const auto& row : cases) {
        const std::vector<Match> found = scanMatches(boardWith(row.pieces));
        ASSERT_EQ(found.size(), 1U) << row.pieces;
        EXPECT_EQ(found[0].cells[0], row.from) << row.pieces;
        EXPECT_EQ(found[0].bonus(Orientation::Vertical), row.bonus) << row.pieces;
    }
    EXPECT_TRUE(scanMatches(boardWith("3,4=C 4,4=C 5,4=C 5,6=r 7,6=r 8,6=r")).empty());
}

TEST(Match3Matches, TheHintKnowsSpecialPairsAndAvoidsBlockedCells) {
    // The hint has two cells for a special pair and three for a line. A bomb can be part of a
    // hinted line and a striped jelly not. Chocolate or a hole at (6,4) blocks the red that would
    // come down from (6,3).
    const std::pair<const char*, std::size_t> cases[] = {{"", 0},
                                                         {"4,4=D", 2},
                                                         {"4,4=r- 4,5=rw", 2},
                                                         {"4,4=r- 4,5=r12", 0},
                                                         {"4,4=r 5,4=r12 6,3=r", 3},
                                                         {"4,4=r 5,4=r| 6,3=r", 0},
                                                         {"4,4=r 5,4=r 6,3=r 6,4=C", 0},
                                                         {"4,4=r 5,4=r 6,3=r 6,4=.", 0}};
    for (const auto& [pieces, cells] : cases)
        EXPECT_EQ(findMove(boardWith(pieces), playArea).size(), cells) << pieces;
}

TEST(Match3Matches, TheHintFindsEveryWayToMakeALineOfThree) {
    // In three jellies that one swap can line up, one has the other two within two steps: for
    // (3,5), (4,5) and (6,5) it is (4,5). Pairs around a fixed middle therefore cover these
    // shapes.
    constexpr Cell middle{4, 5};
    std::vector<Cell> near;
    std::ranges::copy_if(playArea, std::back_inserter(near), [&](Cell cell) {
        return cell != middle && std::abs(cell.x - middle.x) + std::abs(cell.y - middle.y) <= 2;
    });
    for (std::size_t i = 0; i < near.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            Grid grid = boardWith("");
            grid[middle] = grid[near[i]] = grid[near[j]] = Jelly{1};
            if (scanMatches(grid).empty()) {
                EXPECT_NE(isDeadlocked(grid), hasMatchingSwap(grid)) << i << " " << j;
            }
        }
    }
}

TEST(Match3Deal, ANewBoardIsFullAndHoldsNoLine) {
    Random random;
    for (int board = 0; board < 20; ++board) {
        const Grid grid = loadJelly(random);
        EXPECT_EQ(std::ranges::count_if(playArea, [&](Cell cell) { return grid.at(cell); }), 68);
        EXPECT_TRUE(scanMatches(grid).empty());
    }
}

TEST(Match3Deal, AShuffleKeepsKindsChocolateAndHoles) {
    const auto kindsOf = [](const Grid& grid) {
        std::map<Kind, int> counts;
        for (const Cell cell : playArea)
            if (grid.at(cell))
                ++counts[grid.at(cell)->type];
        return counts;
    };
    const Grid before = boardWith("4,4=r- 8,8=gw 3,7=b3 5,6=C 5,7=.");
    Random random;
    const Shuffle shuffle = shuffleJellies(before, random);
    EXPECT_TRUE(shuffle.isPlayable);
    EXPECT_EQ(kindsOf(shuffle.grid), kindsOf(before));
    // Chocolate and the hole are checked by cell, the other kinds by number alone, so those may
    // change places.
    EXPECT_EQ(shuffle.grid.at({5, 6})->type, Kind::Chocolate);
    EXPECT_FALSE(shuffle.grid.at({5, 7}));
}

}  // namespace
}  // namespace varnholt::match3
