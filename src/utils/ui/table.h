#pragma once

#include "utils/ui/kit.h"

namespace varnholt::ui {

/// As `comma_value`, but 0 is the empty text unless `showZero`.
std::string abbreviateNumber(double value, bool isSigned = false, bool showZero = false);

/// A text of a table, in the table's own colour unless it has one.
struct Cell {
    Cell(std::string text = {}, std::optional<Colour> colour = {})
        : text(std::move(text)), colour(colour) {}

    std::string text;
    std::optional<Colour> colour;
};

struct NumberCellOptions {
    bool isSigned = false;
    /// Stands behind the sign: "- $12".
    std::string prefix;
    /// Unset: green above 0 and red below.
    std::optional<Colour> colour;
};

/// Empty for 0.
Cell numberCell(double value, const NumberCellOptions& options = {});

struct Column {
    std::string title;
    /// Its share of the table's width, against the other columns'.
    double weight = 1;
    Align align = Align::Right;
    /// Below 1 for a column of small print, such as the change behind a figure.
    double fontScale = 1;
    /// The title stands centred over this many columns, when it is more than one.
    std::size_t titleSpan = 1;
};

struct TableOptions {
    Vec2 topLeft;
    double width = 600;
    std::vector<Column> columns;
    double rowHeight = 30;
    /// There is no line of titles when no column has one.
    double titleHeight = 34;
    double fontSize = 15;
    Colour colour = _uiColour1;
    Colour titleColour = _uiColour2;
    /// Unset: `fontSize`.
    std::optional<double> titleSize;
    bool isStriped = true;
};

/// Rows of texts that shrink to their columns, growing downwards from its top left.
class Table : public Group {
public:
    Table(Display& display, const Kit& kit, TableOptions options);

    /// A row's origin is the middle of its left edge; add pictures or buttons to it as needed.
    Handle<Group> addRow(const std::vector<Cell>& cells);
    Handle<Group> addTotalRow(const std::vector<Cell>& cells);

    /// A column's place in a row's coordinates.
    Box cellBox(std::size_t column) const;
    /// The text of a cell, to change it later. Rows count from 0 under the titles.
    Handle<Text> cell(std::size_t row, std::size_t column) const {
        return texts.at(row).at(column);
    }
    /// So far.
    double height() const { return bottom; }

private:
    Handle<Group> startRow(double height);
    Handle<Group> fillRow(const std::vector<Cell>& cells, Colour stripe);
    void addTitle(Group& row, std::size_t column);
    Handle<Text> addCell(Group& row, Box box, Align align, double size, const Cell& cell);

    const Kit& kit;
    TableOptions options;
    std::vector<std::vector<Handle<Text>>> texts;
    double bottom = 0;
};

Handle<Table> newTable(const Kit& kit, Group& parent, TableOptions options);

struct FieldListOptions {
    Vec2 topLeft;
    double labelWidth = 200;
    double valueWidth = 300;
    double rowHeight = 28;
    double fontSize = 15;
    /// Right sets the labels against their values.
    Align labelAlign = Align::Left;
    Colour labelColour = _uiColour1;
    Colour valueColour = _uiColour6;
};

/// Labels with their values beside them, in two plain columns.
class FieldList : public Table {
public:
    FieldList(Display& display, const Kit& kit, const FieldListOptions& options);

    /// Gives the value's text; its parent is the row.
    Handle<Text> addField(std::string label, std::string value, std::optional<Colour> colour = {});

private:
    Colour valueColour;
    std::size_t count = 0;
};

Handle<FieldList> newFieldList(const Kit& kit, Group& parent, const FieldListOptions& options);

}  // namespace varnholt::ui
