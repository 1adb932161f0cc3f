#pragma once

#include "scenes/citycontext.h"
#include "utils/ui/table.h"
#include "utils/ui/tabstrip.h"

namespace varnholt {

/// What the statistics screen hands to its tabs. It lasts as long as the screen.
struct StatsPage {
    /// The inside of the folder on a 16:9 screen, which the tabs are laid out for.
    static constexpr Vec2 designSize{916, 436};
    /// For a table that has a tab to itself.
    static constexpr Box wholeTable{10, 6, 896, 420};

    CityContext& game;
    const ui::Kit& kit;
    /// Owns the dialogs.
    Scope& scope;
    /// The inside of the folder on this screen.
    Box body;

    /// From the design to the screen.
    Vec2 at(double x, double y) const;
    Box area(const Box& design) const;

    /// A table whose titles and `rows` rows fill `design`, as far as rows may grow.
    Handle<ui::Table> addTable(Group& parent, const Box& design, std::size_t rows,
                               std::vector<ui::Column> columns, double titleHeight = 34) const;
    /// The round "i" in a cell of a table's row.
    Handle<Image> addInfoMark(Group& row, const Box& cell) const;
    /// A row of pills at the top right, with their pages.
    void addSubTabs(Group& parent, std::vector<ui::Tab> tabs, std::size_t first = 0) const;
    /// Left of the pills.
    void addHeading(Group& parent, std::string text, double width = 215) const;
};

/// A figure in the table's own colour; empty for 0.
inline ui::Cell plainCell(double value) {
    return ui::abbreviateNumber(value);
}

/// "+ 12" in green or "- 12" in red; empty for 0.
inline ui::Cell signedCell(double value) {
    return ui::numberCell(value, {.isSigned = true});
}

/// A column of figures whose title also stands over the next column: of small print, or of marks.
ui::Column notedColumn(std::string title, double weight);
ui::Column noteColumn(double weight);

// "none" unless the value is above 0.
std::string shortFigure(const ui::Kit& kit, double value);
std::string fullFigure(const ui::Kit& kit, double value);

}  // namespace varnholt
