#pragma once

#include "minigame/match3/rules/specials.h"

#include <cstdint>
#include <list>

namespace varnholt {
class Clock;
class Console;
}  // namespace varnholt

namespace varnholt::match3 {

/// One game from its first swap to its end: the cycle of a move, the countdown and the hint. It
/// owns every timer of the game, so destroying it ends them all.
///
/// A move is a chain of board checks, a `stepTime` apart. Pieces fall one cell a check without
/// being matched; when nothing moves, one check looks for new matches; when that is quiet too, the
/// move is complete.
class Round {
public:
    Round(Scheduler& scheduler, const Clock& clock, Random& random, const Console& console,
          BoardListener& listener);

    /// Puts the pieces on the board, shuffled if they offer no move, and opens play.
    void start(const Grid& pieces);
    /// Swaps two neighbours, which glide back if that matches nothing. Does nothing while the board
    /// is busy, or unless both cells hold a jelly.
    void beginMove(Swap swap);

    const Board& board() const { return state; }
    bool canMove() const { return isOpen; }

    /// The game is over and the score final. Its listeners must not destroy the round.
    Signal<> lost;

private:
    // The cycle of a move.
    void testSwap(Swap swap);
    void checkBoard(const std::vector<Match>& matches);
    void checkSoon(Millis delay, bool withMatching);
    std::vector<Cell> clearMatches(const std::vector<Match>& matches);
    void createBonuses();
    Specials& newSpecials();
    void settle(int moved);
    void moveCompleted();
    void shuffleBoard();

    // The clock, the hint and the end.
    void enterFrame();
    void countDown();
    void highlightMove();
    void endInDeadlock();
    void endLevel();
    void animateEndOfLevel();
    void setStatus(Status status);

    const Clock& clock;
    Random& random;
    const Console& console;
    BoardListener& listener;
    Board state;

    bool isOpen = false;
    Orientation lastMoveOrientation = Orientation::Horizontal;
    /// The last check set nothing moving.
    bool quietCheckPending = false;
    /// The pieces that matches have earned. They wait while special pieces go off.
    Grid cachedAdd;
    /// Those of the running move.
    std::list<Specials> specials;

    int secondsPlayed = 0;
    /// When the countdown last ticked.
    Millis gameHighPrecisionTime{0};
    std::int64_t lastSecondSeen = 0;
    int timeSinceLastMove = 0;
    std::vector<Cell> hintMove;
    bool bombEndsGame = false;
    Task endGameTimer;

    Scope scope;
};

}  // namespace varnholt::match3
