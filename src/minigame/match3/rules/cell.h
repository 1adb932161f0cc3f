#pragma once

#include "core/constants.h"

#include <array>

namespace varnholt {
class Random;
}

namespace varnholt::match3 {

/// Column x grows to the right and row y downwards, both from 1 to 11.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell cell, CellOffset by) {
        return {cell.x + by.x, cell.y + by.y};
    }
};

inline constexpr CellOffset toLeft{-1, 0};
inline constexpr CellOffset toRight{1, 0};
inline constexpr CellOffset upwards{0, -1};
inline constexpr CellOffset downwards{0, 1};

/// The play area is a square, not all of whose cells are played on.
inline constexpr int firstLine = 2;
inline constexpr int lastLine = 10;
inline constexpr int lineCount = lastLine - firstLine + 1;
/// A hole in the board: new pieces come out of it, and later the chocolate.
inline constexpr Cell centreCell{6, 6};

constexpr bool isInPlayArea(Cell cell) {
    return cell.x >= firstLine && cell.x <= lastLine && cell.y >= firstLine && cell.y <= lastLine;
}

using Scan = std::array<Cell, std::size_t{lineCount} * lineCount>;

/// The cells of the play area, column by column.
inline constexpr Scan playArea = [] {
    Scan cells;
    for (int i = 0; i < lineCount * lineCount; ++i)
        cells[i] = {firstLine + i / lineCount, firstLine + i % lineCount};
    return cells;
}();

/// The same, starting from a corner drawn by lot.
Scan randomScan(Random& random);

/// A playing cell: only these hold pieces. Both questions take any cell, also off the board.
bool isValid(Cell cell);
/// New pieces drop from here into the cell below.
bool isSpawn(Cell cell);

/// Where a cell is drawn, measured from the middle of the board.
constexpr Vec2 cellPosition(Cell cell) {
    return {(cell.x - centreCell.x) * _gridW, (cell.y - centreCell.y) * _gridH};
}

}  // namespace varnholt::match3
