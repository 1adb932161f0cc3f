/*
 * Answers what each cell of the board is from one character map, in which P is a playing cell and
 * S a spawn cell, and gives the scan order for random searches.
 */
#include "minigame/match3/rules/cell.h"

#include "platform/random.h"

namespace varnholt::match3 {
namespace {

constexpr int layoutSize = 11;

// clang-format off
constexpr std::array<const char*, layoutSize> layout{
    "...SSSSS...",
    "..SPPPPPS..",
    ".SPPPPPPPS.",
    ".PPPPPPPPP.",
    ".PPPPPPPPP.",
    ".PPPPSPPPP.",
    ".PPPPPPPPP.",
    ".PPPPPPPPP.",
    "..PPPPPPP..",
    "...PPPPP...",
    "..........."};
// clang-format on

char layoutAt(Cell cell) {
    const bool isInside =
        cell.x >= 1 && cell.x <= layoutSize && cell.y >= 1 && cell.y <= layoutSize;
    // Cells count from 1 and the map from 0: cell {3, 2} reads row 1, character 2, an S.
    return isInside ? layout[cell.y - 1][cell.x - 1] : '.';
}

}  // namespace

Scan randomScan(Random& random) {
    const int corner = random.between(1, 4);
    Scan cells = playArea;
    for (Cell& cell : cells) {
        // Corners 3 and 4 mirror the columns, 2 and 4 the rows. The lines add up to 12, so 2
        // becomes 10 and 6 stays.
        if (corner >= 3)
            cell.x = firstLine + lastLine - cell.x;
        if (corner % 2 == 0)
            cell.y = firstLine + lastLine - cell.y;
    }
    return cells;
}

bool isValid(Cell cell) {
    return layoutAt(cell) == 'P';
}

bool isSpawn(Cell cell) {
    return layoutAt(cell) == 'S';
}

}  // namespace varnholt::match3
