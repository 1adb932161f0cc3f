#pragma once

#include "city/model/geometry.h"

#include <cassert>
#include <vector>

namespace varnholt {

/// One value for every tile of the map and its ring, column after column. The cells never move, so
/// a reference to one stays good for as long as the grid.
template <class Cell>
class Grid {
public:
    static constexpr int columns = _maxTilesX + 2;
    static constexpr int rows = _maxTilesY + 2;

    /// x and y from 0 to 201.
    Cell& operator()(int x, int y) { return cells[indexOf(x, y)]; }
    const Cell& operator()(int x, int y) const { return cells[indexOf(x, y)]; }
    Cell& operator()(GridPoint at) { return (*this)(at.x, at.y); }
    const Cell& operator()(GridPoint at) const { return (*this)(at.x, at.y); }

    /// Every cell, the ring included.
    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    static std::size_t indexOf(int x, int y) {
        assert(wholeGrid.contains(x, y));
        return static_cast<std::size_t>(x * rows + y);
    }

    std::vector<Cell> cells = std::vector<Cell>(std::size_t{columns} * rows);
};

}  // namespace varnholt
