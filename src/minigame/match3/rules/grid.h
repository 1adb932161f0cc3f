#pragma once

#include "minigame/match3/rules/cell.h"
#include "minigame/match3/rules/jelly.h"

#include <optional>

namespace varnholt::match3 {

/// Which piece stands where. A plain value, so a copy is a snapshot.
class Grid {
public:
    /// Null for an empty cell and for any cell outside the play area.
    const Jelly* at(Cell cell) const {
        if (!isInPlayArea(cell))
            return nullptr;
        const std::optional<Jelly>& piece = cells[indexOf(cell)];
        return piece ? &*piece : nullptr;
    }
    /// The same, but null for chocolate too.
    const Jelly* jellyAt(Cell cell) const {
        const Jelly* piece = at(cell);
        return piece && piece->isJelly() ? piece : nullptr;
    }
    std::optional<int> getColour(Cell cell) const {
        const Jelly* piece = jellyAt(cell);
        return piece ? std::optional(piece->colour) : std::nullopt;
    }

    /// For changing a cell of the play area.
    std::optional<Jelly>& operator[](Cell cell) { return cells.at(indexOf(cell)); }

private:
    static constexpr int indexOf(Cell cell) {
        return (cell.x - firstLine) * lineCount + cell.y - firstLine;
    }

    std::array<std::optional<Jelly>, playArea.size()> cells;
};

}  // namespace varnholt::match3
