/*
 * Turns positions in the tabs' fixed design into positions on the screen, and builds the parts
 * that the tabs share. at() is the basis: it stretches x and y independently, and area() and
 * addTable() go through it. Pills and headings instead keep their size and distance to the edges
 * of the body, so they do not stretch with the folder.
 */
#include "scenes/citystats/statspage.h"

#include "utils/helpers.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt {

namespace {

/// Of its height in the design. Rows that are further apart no longer read as one table.
constexpr double mostRowStretch = 1.5;
constexpr Vec2 pillSize{160, 36};
// Leaves a gap of 8 between pills 160 wide.
constexpr double pillPitch = 168;
constexpr double pillLineY = 30;
constexpr double sideMargin = 14;

}  // namespace

// For a body that starts at 20 and is 1000 wide, the design's middle, 458, becomes 20 + 458 * 1000
// / 916 = 520.
Vec2 StatsPage::at(double x, double y) const {
    return {body.x + x * body.width / designSize.x, body.y + y * body.height / designSize.y};
}

Box StatsPage::area(const Box& design) const {
    const Vec2 topLeft = at(design.x, design.y);
    const Vec2 size = at(design.right(), design.bottom()) - topLeft;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

Handle<ui::Table> StatsPage::addTable(Group& parent, const Box& design, std::size_t rows,
                                      std::vector<ui::Column> columns, double titleHeight) const {
    const Box box = area(design);
    // On a body 1.8 times as high as the design, a table of 420 would get 756 but stops at 630,
    // and is centred with 63 free above and below. The title keeps its height, and the rows share
    // what remains, so rows must be at least 1.
    const double height = std::min(box.height, design.height * mostRowStretch);
    return ui::newTable(kit, parent,
                        {.topLeft = {box.x, box.centre().y - height / 2},
                         .width = box.width,
                         .columns = std::move(columns),
                         .rowHeight = (height - titleHeight) / static_cast<double>(rows),
                         .titleHeight = titleHeight,
                         .titleColour = Colour::grey(0.75),
                         .titleSize = 14});
}

Handle<Image> StatsPage::addInfoMark(Group& row, const Box& cell) const {
    return kit.getImage(row, "info", cell.centre(), Vec2{30, 30});
}

void StatsPage::addSubTabs(Group& parent, std::vector<ui::Tab> tabs, std::size_t first) const {
    // Three pills take 2 * 168 + 160 = 496. There must be at least one tab, since size() - 1 is
    // unsigned and would wrap around for none.
    const double width = pillPitch * static_cast<double>(tabs.size() - 1) + pillSize.x;
    ui::newTabStrip(kit, parent,
                    {.box = {body.right() - sideMargin - width, body.y + pillLineY - pillSize.y / 2,
                             width, pillSize.y},
                     .tabs = std::move(tabs),
                     .first = first,
                     .isPills = true});
}

void StatsPage::addHeading(Group& parent, std::string text, double width) const {
    kit.addText(parent, {body.x + sideMargin + 4, body.y + pillLineY}, std::move(text), 18,
                _uiColour2, {.width = width, .align = Align::Left, .maxHeight = 46});
}

ui::Column notedColumn(std::string title, double weight) {
    return {.title = std::move(title), .weight = weight, .titleSpan = 2};
}

ui::Column noteColumn(double weight) {
    return {.weight = weight, .align = Align::Left, .fontScale = 0.8};
}

std::string shortFigure(const ui::Kit& kit, double value) {
    return value > 0 ? comma_value(value) : kit.translate("none");
}

std::string fullFigure(const ui::Kit& kit, double value) {
    return value > 0 ? withSeparators(value) : kit.translate("none");
}

}  // namespace varnholt
