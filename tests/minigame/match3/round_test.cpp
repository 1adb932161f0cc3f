/*
 * Plays rounds of the jelly game on a stepped clock and checks scores, seconds won, bonus pieces,
 * chocolate, bombs, hints, shuffles and endings. The fixed tests put a few pieces on a board that
 * offers no line, make a swap, advance the time and compare what Table has recorded with expected
 * values. The seeded games let a random player swipe whenever canMove allows it, and check before
 * each swipe that screen and grid agree. They also check that a destroyed round leaves no timer
 * behind.
 */
#include "minigame/match3/rules/deal.h"
#include "table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace varnholt::match3 {
namespace {

using testing::ElementsAre;

/// Three reds in row 4, once `lineSwap` has been made.
const std::string line = "4,4=r 5,4=r 6,3=r ";
// Brings the red at (6,3) down to (6,4), which completes the row and is also the cell where a
// bonus piece is expected.
constexpr Swap lineSwap{{6, 3}, {6, 4}};
/// A second move, out of the way of the first.
const std::string spare = "8,9=r 8,8=r 9,7=r ";
// Completes the column (8,7), (8,8), (8,9).
constexpr Swap spareSwap{{9, 7}, {8, 7}};
constexpr Swap sideways{{4, 4}, {5, 4}};

TEST(Match3Round, MatchesEarnTheirBonusInTheSwappedCell) {
    // A jelly earns 10, and a bonus piece adds 75, 100 or 200. In the second row the red at (3,4)
    // lies three cells from the swapped one and does not count, so the match stays at 30. In the
    // fourth the line is a column but the swipe goes sideways, and the bonus is Horizontal: it
    // follows the swipe.
    const struct {
        std::string pieces;
        Swap swap;
        int score;
        Kind bonus;
    } cases[] = {{line, lineSwap, 30, Kind::Plain},
                 {line + "3,4=r", lineSwap, 30, Kind::Plain},
                 {line + "7,4=r", lineSwap, 40 + 75, Kind::Vertical},
                 {"4,3=r 4,5=r 4,6=r 3,4=r", {{3, 4}, {4, 4}}, 40 + 75, Kind::Horizontal},
                 {line + "7,4=r 8,4=r", lineSwap, 50 + 200, Kind::Diamond},
                 {"5,4=r 6,4=r 4,5=r 4,6=r 4,3=r", {{4, 3}, {4, 4}}, 50 + 100, Kind::Wrapped}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pieces);
        Table table(row.pieces);
        table.round->beginMove(row.swap);
        table.time.advanceFrames(150ms);
        EXPECT_EQ(table.board().score, row.score);
        if (row.bonus == Kind::Plain)
            EXPECT_TRUE(table.made.empty());
        else
            EXPECT_THAT(table.made, ElementsAre(std::pair(row.bonus, row.swap.second)));
    }
}

TEST(Match3Round, SpecialsAndTheirCombinationsScoreAndWinTime) {
    // boardWith places pieces in order, so a second entry for (4,4) replaces the plain red of
    // line. At 10 a jelly, the row stripe takes nine, for 90. A wrapper takes the nine around
    // (4,4) and the matched red at (6,4), for 100. A stripe that reaches the wrapper at (8,4) adds
    // six outside the row, for 150. One special wins 2 seconds, and a chain of two wins 4.
    const struct {
        std::string pieces;
        Swap swap;
        int score;
        int seconds;
    } cases[] = {{line + "4,4=r-", lineSwap, 90, 2},
                 {line + "4,4=r|", lineSwap, 110, 2},
                 {line + "4,4=rw", lineSwap, 100, 2},
                 {line + "4,4=r12", lineSwap, 100, 2},
                 {line + "4,4=r- 8,4=gw", lineSwap, 150, 4},
                 {line + "4,4=r- 9,4=D 8,4=C", lineSwap, 70, 2},
                 {line + "4,4=rw 3,5=g-", lineSwap, 160, 4},
                 {"4,4=r- 5,4=g-", sideways, 90, 4},
                 {"4,4=r| 5,4=g|", sideways, 180, 4},
                 {"4,4=r- 5,4=g|", sideways, 170, 4},
                 {"4,5=rw 5,5=gw", {{4, 5}, {5, 5}}, 250, 4},
                 {"4,4=rw 5,4=g-", sideways, 420, 16},
                 {"4,2=rw 5,2=g-", {{4, 2}, {5, 2}}, 320, 14},
                 {"4,4=D 5,4=r 8,8=r 3,7=r", sideways, 230, 5},
                 {"4,4=D 5,4=rw 8,8=r", sideways, 390, 9},
                 {"4,4=D 5,4=r12 8,8=r", {{5, 4}, {4, 4}}, 390, 9},
                 {"6,4=D 5,4=r-", {{5, 4}, {6, 4}}, 290, 7}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pieces);
        Table table(row.pieces);
        table.play(row.swap);
        // Read before the refill, because new jellies could line up by chance and add to both
        // figures.
        EXPECT_EQ(table.scoreBeforeRefill, row.score);
        EXPECT_EQ(table.secondsBeforeRefill, row.seconds);
    }
}

TEST(Match3Round, TwoDiamondsTakeAllButChocolateAndScoreLate) {
    Table table("4,4=D 5,4=D 8,10=C");
    table.round->beginMove(sideways);
    table.time.advanceFrames(1500ms);
    EXPECT_EQ(table.board().score, 400);
    // The seconds are complete while the points for the jellies are still to come. Those are for
    // 65 jellies: 68 cells without the two diamonds and the chocolate.
    EXPECT_EQ(table.secondsWon, 66 * 2);
    EXPECT_EQ(table.board().grid().at({8, 10})->type, Kind::Chocolate);
    table.time.advanceFrames(1s);
    EXPECT_EQ(table.board().score, 400 + 65 * 10);
}

TEST(Match3Round, ASwapWithoutAMatchGlidesBackAndCountsNoBombDown) {
    Table table(spare + "4,4=r- 5,4=g3 2,5=C");
    const auto before = table.shown;
    for (const Swap refused : {Swap{{2, 4}, {1, 4}}, Swap{{6, 11}, {6, 12}}, Swap{{6, 5}, {6, 6}},
                               Swap{{2, 4}, {2, 5}}}) {
        table.round->beginMove(refused);
        EXPECT_TRUE(table.round->canMove());
    }
    // A stripe and a bomb are no special pair, so this swap glides back. The spare swap would make
    // a line, but it comes during the glide and must be ignored; otherwise the shown board would
    // change and the bomb would count down.
    table.round->beginMove(sideways);
    table.time.advanceFrames(300ms);
    table.round->beginMove(spareSwap);
    table.time.advanceFrames(50ms);
    EXPECT_TRUE(table.round->canMove());
    EXPECT_EQ(table.shown, before);
    EXPECT_TRUE(table.countDowns.empty());
}

TEST(Match3Round, NothingFallsThroughChocolateUntilAMatchBesideItBreaksIt) {
    Table table("4,5=r 4,6=r 3,7=r 4,3=C 8,6=C " + spare);
    // Clears (4,5) to (4,7) under the chocolate at (4,3). The one jelly between them, at (4,4),
    // drops to (4,7), and the cells above it stay empty.
    table.play({{3, 7}, {4, 7}});
    EXPECT_FALSE(table.board().grid().at({4, 4}));
    EXPECT_FALSE(table.board().grid().at({4, 6}));
    EXPECT_TRUE(table.board().grid().at({4, 7}));
    table.play(spareSwap);
    EXPECT_TRUE(table.board().grid().jellyAt({8, 6}));
}

TEST(Match3Round, ChocolateComesAtThirtySecondsAndGrowsAfterAMoveThatBreaksNone) {
    // The chocolate at (3,4) touches the line at (4,4), so the move breaks it and the centre does
    // not grow. Without it the move breaks none, and one neighbour of the centre turns to
    // chocolate.
    for (const bool breaksSome : {false, true}) {
        Table table(line + spare + (breaksSome ? "3,4=C" : ""));
        table.time.advanceFrames(30500ms);
        EXPECT_TRUE(table.made.empty());
        table.time.advanceFrames(1s);
        EXPECT_THAT(table.made, ElementsAre(std::pair(Kind::Chocolate, centreCell)));
        table.play(lineSwap);
        const auto grown = std::ranges::count_if(_upDownLeftRight, [&](CellOffset step) {
            return !table.board().grid().jellyAt(centreCell + step);
        });
        EXPECT_EQ(grown, breaksSome ? 0 : 1);
    }
}

TEST(Match3Round, TheHintFlashesInTheFifthToSeventhIdleSecond) {
    Table table(line);
    std::vector<int> seconds;
    for (int second = 1; second <= 14; ++second) {
        // The extra millisecond puts each look just past a full second. Clearing the list
        // afterwards ties a flash to the second in which it came.
        table.time.advanceFrames(1001ms);
        if (!table.flashed.empty()) {
            EXPECT_THAT(table.flashed, ElementsAre(Cell{5, 4}, Cell{4, 4}, Cell{6, 3}));
            seconds.push_back(second);
        }
        table.flashed.clear();
    }
    EXPECT_THAT(seconds, ElementsAre(5, 6, 7, 12, 13, 14));
}

TEST(Match3Round, ABombAtZeroEndsTheGameUnlessItsLastSwapDestroysIt) {
    // The bomb is part of the line, so the swap that would bring it to 0 removes it.
    Table defused(line + spare + "4,4=r1");
    defused.play(lineSwap);
    defused.time.advanceFrames(1s);
    EXPECT_EQ(defused.board().status, Status::Playing);

    Table table(line + spare + "2,8=g1");
    table.play(lineSwap);
    // One more move slips in, and the bomb stays at 0.
    table.play(spareSwap);
    table.waitUntil([&] { return table.isOver(); });
    EXPECT_TRUE(table.hasLogged("BOMB ENDS GAME"));
    // Both moves report 0 for the bomb: the second must not take it to -1.
    EXPECT_EQ(std::ranges::count(table.countDowns, 0), 2);
    EXPECT_EQ(std::ranges::min(table.countDowns), 0);
}

TEST(Match3Round, AtTimeOutTheSpecialsThatAreLeftGoOffForPointsOnly) {
    for (const auto& [left, score] : {std::pair{"", 0}, {"4,4=g-", 90}, {"5,5=D", 640}}) {
        Table table(spare + left);
        table.time.advanceFrames(61900ms);
        EXPECT_EQ(table.board().timeLeft, 1);
        table.time.advanceFrames(100ms);
        // Without specials the game is over as soon as the clock reaches 0. With some left, it
        // ends after they have gone off.
        EXPECT_EQ(table.isOver(), score == 0);
        // Drops the chocolate made halfway through the game, so that an empty list below means
        // that nothing was made after time ran out.
        table.made.clear();
        table.time.advanceFrames(10s);
        EXPECT_THAT(table.finalScores, ElementsAre(table.board().score));
        EXPECT_EQ(table.scoreBeforeRefill.value_or(0), score);
        EXPECT_EQ(table.secondsWon, 0);
        EXPECT_TRUE(table.made.empty());
        EXPECT_EQ(std::ranges::count(table.spawned, Kind::Bomb), 0);
        EXPECT_FALSE(table.round->canMove());
    }
}

TEST(Match3Round, SecondsWonAtZeroLetTheGameGoOnWithoutBombs) {
    // This pair wins 16 seconds in the table of combinations above. It is swapped with one second
    // left, so the clock reaches 0 during the move and the seconds won have to carry the game on.
    Table table("4,4=rw 5,4=g-");
    table.time.advanceFrames(61900ms);
    table.play(sideways);
    table.time.advanceFrames(1s);
    EXPECT_EQ(table.board().status, Status::Playing);
    // With this many new jellies, the absence of bombs among them means something.
    EXPECT_GT(table.spawned.size(), 40U);
    EXPECT_EQ(std::ranges::count(table.spawned, Kind::Bomb), 0);
}

/// The two bottom rows with `pieces`, under a board full of chocolate.
Grid walledIn(const std::string& pieces) {
    Grid grid = boardWith(pieces);
    for (const Cell cell : playArea)
        if (isValid(cell) && cell.y < 9)
            grid[cell] = Jelly{chocolateColour, Kind::Chocolate};
    return grid;
}

TEST(Match3Round, AShuffleAtTheEndOfAMoveOpensMovesAtOnceAndNotAgainInTheNextMove) {
    Table table(walledIn("4,10=r 5,10=r 6,9=r"));
    table.round->beginMove({{6, 9}, {6, 10}});
    // The line at the bottom leaves no further move, which brings on the shuffle. Moves must be
    // open as soon as its jellies have flown in.
    table.waitUntil([&] { return table.flownIn > 0; });
    EXPECT_TRUE(table.round->canMove());
    EXPECT_FALSE(isDeadlocked(table.board().grid()));

    // A swap that matches nothing keeps moves closed until it has glided back.
    table.time.advanceFrames(500ms);
    const Grid& grid = table.board().grid();
    std::optional<Swap> idle;
    for (int x = 2; x < 10 && !idle; ++x)
        for (int y = 9; y <= 10 && !idle; ++y)
            if (const Swap swap{{x, y}, {x + 1, y}};
                grid.jellyAt(swap.first) && grid.jellyAt(swap.second)) {
                // Tried on a copy, since grid refers to the board of the running round.
                Grid swapped = grid;
                std::swap(swapped[swap.first], swapped[swap.second]);
                if (matchesOfSwap(swapped, swap).empty())
                    idle = swap;
            }
    ASSERT_TRUE(idle);
    table.round->beginMove(*idle);
    table.time.advanceFrames(250ms);
    // If the end of the earlier shuffle were still pending, it could open moves here, in the
    // middle of the glide.
    EXPECT_FALSE(table.round->canMove());
    table.waitUntil([&] { return table.round->canMove(); });
}

TEST(Match3Round, AShuffleBeforeTheStartDoesNotOpenTheFirstMove) {
    // The bare board offers no swap, so it is shuffled before play. That shuffle must leave
    // nothing behind that opens moves while the first swap is under way.
    Table table("");
    EXPECT_TRUE(table.hasLogged("start is deadlock"));
    EXPECT_FALSE(isDeadlocked(table.board().grid()));
    table.time.advanceFrames(600ms);
    table.round->beginMove(sideways);
    table.time.advanceFrames(250ms);
    EXPECT_FALSE(table.round->canMove());
}

TEST(Match3Round, ABoardThatNoShuffleHelpsEndsTheGameAndStaysClosed) {
    Table table(walledIn("3,9=C 4,9=C 5,9=C 7,9=C 8,9=C 9,9=C 7,10=C 4,10=r 5,10=r 6,9=r"));
    table.round->beginMove({{6, 9}, {6, 10}});
    table.time.advanceFrames(5s);
    EXPECT_TRUE(table.hasLogged("DEADLOCK ENDS GAME"));
    EXPECT_EQ(table.finalScores.size(), 1U);
    EXPECT_FALSE(table.round->canMove());
}

/// The screen shows the grid and nothing else, and no line stands.
void expectAtRest(const Table& table) {
    const Grid& grid = table.board().grid();
    auto unexplained = table.shown;
    // An entry at the centre cell is accepted without a piece in the grid. What remains after the
    // loop is on the screen but not on the board.
    std::erase_if(unexplained, [](const auto& entry) { return entry.second == centreCell; });
    for (const Cell cell : playArea) {
        if (const Jelly* piece = grid.at(cell)) {
            ASSERT_EQ(table.shown.at(piece->id), cell);
            unexplained.erase(piece->id);
        }
    }
    ASSERT_TRUE(unexplained.empty());
    ASSERT_TRUE(scanMatches(grid).empty());
}

/// Any swipe, or now and then the best that the board offers, so that specials come into play.
Swap nextSwipe(Grid grid, Random& player) {
    // One time in three the swipe is blind and may point at a blocked cell, which tests refusals
    // too.
    if (player.between(1, 3) == 1) {
        const Cell cell{player.between(2, 10), player.between(2, 11)};
        return {cell, cell + _upDownLeftRight[player.between(0, 3)]};
    }
    Swap best;
    std::size_t bestSize = 0;
    // The scan runs in random order and a later match has to be larger to win, so chance decides
    // between equal ones. A special pair is taken as soon as it is met.
    for (const Cell cell : randomScan(player)) {
        for (const Cell other : {cell + toRight, cell + downwards}) {
            if (!grid.jellyAt(cell) || !grid.jellyAt(other))
                continue;
            if (isSpecialSwap(*grid.at(cell), *grid.at(other)))
                return {cell, other};
            std::swap(grid[cell], grid[other]);
            for (const Match& match : matchesOfSwap(grid, {cell, other}))
                if (match.cells.size() > bestSize)
                    std::tie(best, bestSize) = std::pair(Swap{cell, other}, match.cells.size());
            std::swap(grid[cell], grid[other]);
        }
    }
    return best;
}

/// Every fourth game is closed half way. Half of them run on frames of uneven length.
void playSeededGames(int count) {
    std::map<std::string, int> endings;
    for (int seed = 1; seed <= count && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random player(seed);
        Table table(loadJelly(player), seed);
        // Seeds that divide by four close after 1 to 40 seconds; the hour for the others serves as
        // no limit.
        const Millis closesAt = seed % 4 == 0 ? 1ms * player.between(1000, 40000) : Millis(1h);
        // A slow player runs out of time, and a fast one is caught by a bomb.
        const int framesToThink = seed % 3 == 0 ? 150 : 10;
        Millis lastOpen{0};
        while (!table.isOver() && table.time.now() < closesAt) {
            if (table.round->canMove())
                lastOpen = table.time.now();
            if (table.round->canMove() && player.between(1, framesToThink) == 1) {
                ASSERT_NO_FATAL_FAILURE(expectAtRest(table));
                table.round->beginMove(nextSwipe(table.board().grid(), player));
            }
            // A move may keep the board closed for a while, but 30 seconds without an opening
            // count as a hang.
            ASSERT_LT(table.time.now() - lastOpen, 30s) << "the board stays locked";
            table.time.advance(seed % 2 == 0 ? frameTime : 1ms * player.between(5, 120));
        }
        if (table.isOver()) {
            // The extra time would let a second final score arrive, which the check for exactly
            // one would catch.
            table.time.advanceFrames(3s);
            EXPECT_THAT(table.finalScores, ElementsAre(table.board().score));
            EXPECT_FALSE(table.round->canMove());
        }
        // Adding false still creates the entry, so an ending that did not occur is printed with 0.
        for (const char* event : {"OUT OF TIME", "BOMB ENDS GAME", "DEADLOCK ENDS GAME"})
            endings[event] += table.hasLogged(event);
        endings["closed"] += !table.isOver();
        endings["with a shuffle"] += table.flownIn > 0;

        // Destroys the round, in some games in the middle of a move. After one more step of the
        // clock no timer may be left that could call into it.
        table.round.reset();
        table.time.advance();
        EXPECT_EQ(table.time.timerCount(), 0U);
    }
    for (const auto& [ending, games] : endings) {
        testing::Test::RecordProperty(ending, games);
        fmt::print("{:4} x {}\n", games, ending);
    }
}

TEST(Match3Round, SeededGamesEndCleanly) {
    playSeededGames(8);
}

TEST(Match3Round, DISABLED_HundredsOfGames) {
    playSeededGames(800);
}

}  // namespace
}  // namespace varnholt::match3
