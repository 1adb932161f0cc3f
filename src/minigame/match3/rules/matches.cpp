#include "minigame/match3/rules/matches.h"

#include <algorithm>

namespace varnholt::match3 {
namespace {

/// Two pieces that make a line with the one at the origin, once one of the three has been swapped
/// with the jelly at `gap`.
struct Pattern {
    CellOffset first, second, gap;
};

constexpr Pattern patterns[] = {
    // A pair, and a third piece that comes in from the side.
    {{1, 0}, {-1, 1}, toLeft},
    {{1, 0}, {-1, -1}, toLeft},
    {{-1, 0}, {1, 1}, toRight},
    {{-1, 0}, {1, -1}, toRight},
    {{0, -1}, {-1, 1}, downwards},
    {{0, -1}, {1, 1}, downwards},
    {{0, 1}, {-1, -1}, upwards},
    {{0, 1}, {1, -1}, upwards},
    // The piece itself moves between two others.
    {{1, -1}, {-1, -1}, upwards},
    {{1, 1}, {-1, 1}, downwards},
    {{1, 1}, {1, -1}, toRight},
    {{-1, 1}, {-1, -1}, toLeft},
    // A pair, and a third piece that comes along the line.
    {{1, 0}, {-2, 0}, toLeft},
    {{-1, 0}, {2, 0}, toRight},
    {{0, 1}, {0, -2}, upwards},
    {{0, -1}, {0, 2}, downwards}};

/// The cells of `colour` that adjoin `cell` in two opposite directions, at most two each way.
std::vector<Cell> runThrough(const Grid& grid, Cell cell, int colour, CellOffset back,
                             CellOffset forth) {
    std::vector<Cell> run;
    for (const CellOffset step : {back, forth}) {
        Cell next = cell + step;
        for (int reach = 2; reach > 0 && grid.getColour(next) == colour; --reach) {
            run.push_back(next);
            next = next + step;
        }
    }
    return run;
}

std::vector<Cell> findMoveAt(const Grid& grid, Cell cell, const Jelly& jelly) {
    if (jelly.isDiamond() || jelly.combines()) {
        for (const CellOffset step : {toLeft, toRight, upwards, downwards}) {
            const Jelly* neighbour = grid.jellyAt(cell + step);
            if (neighbour && (jelly.isDiamond() || neighbour->combines()))
                return {cell, cell + step};
        }
        return {};
    }
    for (const auto& [first, second, gap] : patterns)
        if (grid.getColour(cell + first) == jelly.colour &&
            grid.getColour(cell + second) == jelly.colour && grid.jellyAt(cell + gap))
            return {cell, cell + first, cell + second};
    return {};
}

}  // namespace

Kind Match::bonus(Orientation lastMoveOrientation) const {
    if (cells.size() >= 5)
        return isBent ? Kind::Wrapped : Kind::Diamond;
    return cells.size() == 4 ? stripedKind(lastMoveOrientation) : Kind::Plain;
}

Match matchAround(const Grid& grid, Cell cell) {
    const std::optional<int> colour = grid.getColour(cell);
    if (!colour)
        return {};
    const std::vector<Cell> row = runThrough(grid, cell, *colour, toLeft, toRight);
    const std::vector<Cell> column = runThrough(grid, cell, *colour, upwards, downwards);

    // Five in a line count alone, whatever crosses them.
    const bool takesRow = row.size() == 4 || (row.size() >= 2 && column.size() != 4);
    const bool takesColumn = column.size() >= 2 && row.size() != 4;
    if (!takesRow && !takesColumn)
        return {};
    Match match{{cell}, takesRow && takesColumn};
    if (takesRow)
        match.cells.insert(match.cells.end(), row.begin(), row.end());
    if (takesColumn)
        match.cells.insert(match.cells.end(), column.begin(), column.end());
    return match;
}

std::vector<Match> matchesOfSwap(const Grid& grid, Swap swap) {
    std::vector<Match> found;
    for (const Cell cell : {swap.first, swap.second})
        if (Match match = matchAround(grid, cell); !match.cells.empty())
            found.push_back(std::move(match));
    return found;
}

std::vector<Match> scanMatches(const Grid& grid) {
    std::vector<Match> found;
    std::vector<Cell> listed;
    for (const std::size_t size : {5U, 4U, 3U}) {
        for (const Cell cell : playArea) {
            if (std::ranges::find(listed, cell) != listed.end())
                continue;
            if (Match match = matchAround(grid, cell); match.cells.size() == size) {
                listed.insert(listed.end(), match.cells.begin(), match.cells.end());
                found.push_back(std::move(match));
            }
        }
    }
    return found;
}

bool isSpecialSwap(const Jelly& a, const Jelly& b) {
    return a.isDiamond() || b.isDiamond() || (a.combines() && b.combines());
}

std::vector<Cell> findMove(const Grid& grid, const Scan& order) {
    for (const Cell cell : order)
        if (const Jelly* jelly = grid.jellyAt(cell))
            if (std::vector<Cell> move = findMoveAt(grid, cell, *jelly); !move.empty())
                return move;
    return {};
}

bool isDeadlocked(const Grid& grid) {
    return findMove(grid, playArea).empty();
}

}  // namespace varnholt::match3
