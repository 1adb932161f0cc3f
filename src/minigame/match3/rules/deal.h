#pragma once

#include "minigame/match3/rules/grid.h"

namespace varnholt::match3 {

/// A full board of plain pieces without a line of three. It may offer no move.
Grid loadJelly(Random& random);

struct Shuffle {
    Grid grid;
    /// It offers a move and holds no line of three. False when 50 tries found no such thing.
    bool isPlayable = false;
};

/// Deals the jellies out again, as new pieces of the same kinds and, where possible, colours.
/// Chocolate and holes stay where they are.
Shuffle shuffleJellies(const Grid& grid, Random& random);

}  // namespace varnholt::match3
