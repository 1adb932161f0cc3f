#pragma once

#include "minigame/match3/rules/board.h"
#include "platform/time/scope.h"

namespace varnholt::match3 {

/// One setting-off of special pieces, which spreads over the board on timers of its own. Call one
/// of the two `process` functions once; both give the time until the board should be checked.
/// Pieces that go off at second hand are not counted in it.
class Specials {
public:
    Specials(Board& board, Scheduler& scheduler, Random& random, BoardListener& listener);

    /// Pieces that were matched, or were left at the end of the game.
    Millis processList(const std::vector<Cell>& cells);
    /// A special swap that has been made: the piece that the player dragged is in the second cell.
    Millis processSwap(Swap swap);

    bool isSpreading() const { return pending > 0; }

private:
    void clearCell(Cell cell, bool consume = false);
    void fireStriped(Cell cell, Orientation direction);
    void sweep(Cell from, CellOffset step);
    void fireWrapped(Cell centre, int radius);
    void showBlast(Cell cell, int radius);
    /// Sets off the striped piece, wrapped piece or bomb on a cell, if there is one.
    void setOff(Cell cell);
    void setOffAndClear(Cell cell);

    void fireCross(Cell centre);
    void fireRings(Swap swap);
    void destroyInRing(Cell cell);
    void fireDiamond(Cell diamond, Cell partnerCell);
    void makeStriped(Cell cell, int colour, Millis firesAt);
    void makeWrapped(Cell cell, int colour, Millis firesAt);

    void later(Millis delay, Action effect);
    void settleNoSoonerThan(Millis delay);

    Board& board;
    Random& random;
    BoardListener& listener;
    /// The board as it was at the start, so that an effect keeps the colour of a cleared piece.
    const Grid snapshot;
    /// A cell does not fire twice in a row.
    std::optional<Cell> lastFired;
    Millis settleDelay{0};
    int pending = 0;
    Scope scope;
};

}  // namespace varnholt::match3
