/*
 * Deals boards column by column, checking each new colour only against the cells two to the left
 * and two above, which are already dealt. A fresh board draws its colours freely, while a shuffle
 * draws from a pool of the old pieces and then tests the whole result.
 */
#include "minigame/match3/rules/deal.h"

#include "minigame/match3/rules/matches.h"
#include "platform/random.h"

namespace varnholt::match3 {
namespace {

constexpr int maxRedraws = 25;
constexpr int maxReshuffles = 50;

/// Cells are dealt column by column, so unlike colours two cells apart rule out every line.
bool clashes(const Grid& grid, Cell cell, int colour) {
    return grid.getColour({cell.x - 2, cell.y}) == colour ||
           grid.getColour({cell.x, cell.y - 2}) == colour;
}

int drawColour(const Grid& grid, Cell cell, Random& random) {
    int colour = random.between(1, colours);
    // At most two of the six colours clash, so this loop finds one.
    while (clashes(grid, cell, colour))
        colour = random.between(1, colours);
    return colour;
}

void shuffleOnce(Grid& grid, Random& random) {
    std::vector<Jelly> pool;
    for (const Cell cell : playArea)
        if (const Jelly* jelly = grid.jellyAt(cell))
            pool.push_back(*jelly);
    const auto draw = [&] {
        return pool.begin() + random.between(0, static_cast<int>(pool.size()) - 1);
    };

    for (const Cell cell : playArea) {
        if (!grid.jellyAt(cell))
            continue;
        auto entry = draw();
        for (int redraws = 0; redraws < maxRedraws && clashes(grid, cell, entry->colour); ++redraws)
            entry = draw();
        const int colour =
            clashes(grid, cell, entry->colour) ? drawColour(grid, cell, random) : entry->colour;
        // The kind is kept even when the colour is not. A bomb gets a new countdown, and a diamond
        // its own colour whatever was drawn.
        grid[cell] = newJelly(colour, entry->type, random);
        pool.erase(entry);
    }
}

}  // namespace

Grid loadJelly(Random& random) {
    Grid grid;
    for (const Cell cell : playArea)
        if (isValid(cell))
            grid[cell] = Jelly{drawColour(grid, cell, random)};
    return grid;
}

Shuffle shuffleJellies(const Grid& grid, Random& random) {
    Shuffle shuffle{grid};
    for (int reshuffles = 0; reshuffles < maxReshuffles && !shuffle.isPlayable; ++reshuffles) {
        shuffleOnce(shuffle.grid, random);
        // The scan is still needed: diamonds keep their colour even where it clashes, so three can
        // end up in a line. A failed try is the starting point of the next.
        shuffle.isPlayable = !isDeadlocked(shuffle.grid) && scanMatches(shuffle.grid).empty();
    }
    return shuffle;
}

}  // namespace varnholt::match3
