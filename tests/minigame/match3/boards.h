#pragma once

#include "minigame/match3/rules/grid.h"

#include <sstream>
#include <string>

namespace varnholt::match3 {

/// A board without red, on which no swap makes a line, with `pieces` put on it: "4,4=r 5,4=g|".
/// A piece is the first letter of its colour, then - or | for stripes, w for a wrapper, or a
/// bomb's countdown. D is a diamond, C chocolate and . a hole.
inline Grid boardWith(const std::string& pieces) {
    Grid grid;
    for (const Cell cell : playArea)
        if (isValid(cell))
            grid[cell] = Jelly{2 + (cell.x + 2 * cell.y) % 5};

    std::istringstream list(pieces);
    Cell cell;
    char separator = 0;
    for (std::string text; list >> cell.x >> separator >> cell.y >> separator >> text;) {
        const int colour = 1 + static_cast<int>(std::string("rpbgyo").find(text[0]));
        if (text == ".")
            grid[cell].reset();
        else if (text == "D")
            grid[cell] = Jelly{diamondColour, Kind::Diamond};
        else if (text == "C")
            grid[cell] = Jelly{chocolateColour, Kind::Chocolate};
        else if (text.size() == 1)
            grid[cell] = Jelly{colour};
        else if (text[1] == 'w')
            grid[cell] = Jelly{colour, Kind::Wrapped};
        else if (text[1] == '-' || text[1] == '|')
            grid[cell] = Jelly{colour, text[1] == '-' ? Kind::Horizontal : Kind::Vertical};
        else
            grid[cell] = Jelly{colour, Kind::Bomb, std::stoi(text.substr(1))};
    }
    return grid;
}

}  // namespace varnholt::match3
