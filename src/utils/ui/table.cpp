/*
 * Builds a table from row groups stacked downwards, with a label for each cell. cellBox turns the
 * column weights into places for titles and cells alike, so they line up. addRow and addTotalRow
 * meet in fillRow, which gets its room from startRow and keeps the labels in `texts` for cell().
 * FieldList is the same table with two fixed columns.
 */
#include "utils/ui/table.h"

#include "utils/helpers.h"
#include "utils/ui/look.h"

#include <algorithm>

namespace varnholt::ui {

namespace {

constexpr double cellPadding = 8;
constexpr Colour gainColour{0.2, 0.8, 0.2};
constexpr Colour totalStripe = _uiColour2.withAlpha(0.15);

}  // namespace

std::string abbreviateNumber(double value, bool isSigned, bool showZero) {
    return value == 0 && !showZero ? "" : comma_value(value, isSigned);
}

Cell numberCell(double value, const NumberCellOptions& options) {
    std::string text = abbreviateNumber(value, options.isSigned);
    // An empty text, as for 0, must not be left with a lone prefix. The 2 is the length of the
    // leading "- ".
    if (!text.empty())
        text.insert(text.starts_with("- ") ? 2 : 0, options.prefix);
    return {std::move(text), options.colour.value_or(value < 0 ? lossColour : gainColour)};
}

Table::Table(Display& display, const Kit& kit, TableOptions given)
    : Group(display), kit(kit), options(std::move(given)) {
    // `given` has been moved from by now, so only the member is read from here on.
    setPosition(options.topLeft);
    if (std::ranges::all_of(options.columns, &std::string::empty, &Column::title))
        return;
    const auto titles = startRow(options.titleHeight);
    for (std::size_t column = 0; column < options.columns.size(); ++column)
        addTitle(*titles, column);
}

Handle<Group> Table::addRow(const std::vector<Cell>& cells) {
    // Rows alternate between half and full opacity, beginning with half. A total row counts in
    // this too, since it also adds to `texts`.
    const double opacity = !options.isStriped ? 0 : texts.size() % 2 == 0 ? 0.5 : 1;
    return fillRow(cells, Colour::grey(0.15, opacity));
}

Handle<Group> Table::addTotalRow(const std::vector<Cell>& cells) {
    return fillRow(cells, totalStripe);
}

// `before` ends as the sum of the weights to the left. With a width of 600 and weights 1, 2 and 1,
// a unit is 150, so column 1 starts at 150 and is 300 wide. A column out of range throws.
Box Table::cellBox(std::size_t column) const {
    double before = 0;
    double total = 0;
    for (std::size_t index = 0; index < options.columns.size(); ++index) {
        total += options.columns[index].weight;
        if (index < column)
            before = total;
    }
    const double unit = options.width / total;
    return {before * unit, -options.rowHeight / 2, options.columns.at(column).weight * unit,
            options.rowHeight};
}

Handle<Group> Table::startRow(double height) {
    bottom += height;
    // After titles 34 high, a row of 30 moves `bottom` to 64 and has its middle at 49.
    return addGroup({0, bottom - height / 2});
}

Handle<Group> Table::fillRow(const std::vector<Cell>& cells, Colour stripe) {
    const auto row = startRow(options.rowHeight);
    if (stripe.a > 0)
        row->addRect({options.width / 2, 0}, {options.width, options.rowHeight}, stripe);
    auto& made = texts.emplace_back();
    for (const Cell& cell : cells) {
        // The number of labels made so far is the index of the next column. More cells than
        // columns throw here; fewer leave the row short.
        const Column& look = options.columns.at(made.size());
        made.push_back(addCell(*row, cellBox(made.size()), look.align,
                               options.fontSize * look.fontScale, cell));
    }
    return row;
}

void Table::addTitle(Group& row, std::size_t column) {
    const Column& look = options.columns[column];
    Box box = cellBox(column);
    // Stretches the box to the right edge of the last column spanned, which has to exist.
    box.width = cellBox(column + look.titleSpan - 1).right() - box.x;
    addCell(row, box, look.titleSpan > 1 ? Align::Centre : look.align,
            options.titleSize.value_or(options.fontSize) * look.fontScale,
            {look.title, options.titleColour});
}

Handle<Text> Table::addCell(Group& row, Box box, Align align, double size, const Cell& cell) {
    const double x = align == Align::Left    ? box.x + cellPadding
                     : align == Align::Right ? box.right() - cellPadding
                                             : box.centre().x;
    return kit.addLabel(row, {x, 0}, cell.text, size, cell.colour.value_or(options.colour),
                        {.width = box.width - 2 * cellPadding, .align = align});
}

FieldList::FieldList(Display& display, const Kit& kit, const FieldListOptions& options)
    : Table(display, kit,
            {.topLeft = options.topLeft,
             .width = options.labelWidth + options.valueWidth,
             .columns = {{.weight = options.labelWidth, .align = options.labelAlign},
                         {.weight = options.valueWidth, .align = Align::Left}},
             .rowHeight = options.rowHeight,
             .fontSize = options.fontSize,
             .colour = options.labelColour,
             .isStriped = false}),
      valueColour(options.valueColour) {}

Handle<Text> FieldList::addField(std::string label, std::string value,
                                 std::optional<Colour> colour) {
    addRow({Cell(std::move(label)), Cell(std::move(value), colour.value_or(valueColour))});
    // `count` follows the row number only while every row comes from addField. After a direct
    // addRow or addTotalRow, this would give the text of an earlier row.
    return cell(count++, 1);
}

Handle<Table> newTable(const Kit& kit, Group& parent, TableOptions options) {
    return parent.add<Table>(kit, std::move(options));
}

Handle<FieldList> newFieldList(const Kit& kit, Group& parent, const FieldListOptions& options) {
    return parent.add<FieldList>(kit, options);
}

}  // namespace varnholt::ui
