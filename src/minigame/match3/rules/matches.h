#pragma once

#include "minigame/match3/rules/grid.h"

#include <vector>

namespace varnholt::match3 {

/// The two cells of a swap: the one that the player touched, and its neighbour.
struct Swap {
    Cell first;
    Cell second;

    Orientation orientation() const {
        return first.x == second.x ? Orientation::Vertical : Orientation::Horizontal;
    }
};

struct Match {
    /// The cell that it was found from comes first. Empty when there is no match.
    std::vector<Cell> cells;
    /// A row and a column that cross.
    bool isBent = false;

    /// What it earns in its first cell; `Plain` is nothing. A striped piece runs along the
    /// player's last swap, not along the match.
    Kind bonus(Orientation lastMoveOrientation) const;
};

/// Looks no further than two cells each way, so the far end of a longer run is left out.
Match matchAround(const Grid& grid, Cell cell);
/// The matches through the two cells of a swap that has been made.
std::vector<Match> matchesOfSwap(const Grid& grid, Swap swap);
/// The matches that a fall has made, the longest first. They may share cells.
std::vector<Match> scanMatches(const Grid& grid);

/// Whether a swap of two jellies sets them off without a line.
bool isSpecialSwap(const Jelly& a, const Jelly& b);

/// The pieces of one move, for the hint: a special pair or the three of a line. Empty when there
/// is none. It overlooks lines whose middle piece is striped or wrapped.
std::vector<Cell> findMove(const Grid& grid, const Scan& order);
bool isDeadlocked(const Grid& grid);

}  // namespace varnholt::match3
