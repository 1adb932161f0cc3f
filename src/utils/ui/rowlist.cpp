#include "utils/ui/rowlist.h"

namespace varnholt::ui {

RowList::RowList(Display& display, Box frame, double rowHeight, bool showsBar)
    : ScrollView(display, {.frame = frame, .showsBar = showsBar}), rowHeight(rowHeight) {
    scope().listen(scrolled, [this] { showRowsInView(); });
}

void RowList::setRows(std::size_t count, DrawRow draw) {
    content()->clear();
    rows.assign(count, nullptr);
    drawRow = std::move(draw);
    setContentSize({viewSize().x, rowHeight * static_cast<double>(count)});
    scrollTo({});
    showRowsInView();
}

void RowList::removeRow(std::size_t index, Millis time) {
    if (const auto& leaving = rows.at(index))
        leaving->to({.time = time, .x = viewSize().x, .alpha = 0, .removeAtEnd = true});
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    setContentSize({viewSize().x, rowHeight * static_cast<double>(rows.size())});
    showRowsInView();

    for (; index < rows.size(); ++index) {
        if (const auto& row = rows[index]) {
            const double y = rowHeight * (static_cast<double>(index) + 0.5);
            row->cancelTransitions();
            row->y = y + rowHeight;
            row->to({.time = time, .y = y, .easing = easing::inOutSine});
        }
    }
    if (offset().y > maxOffset().y)
        scrollTo(maxOffset(), time);
}

void RowList::showRowsInView() {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const double top = rowHeight * static_cast<double>(index);
        const bool isInView = top + rowHeight > offset().y && top < offset().y + viewSize().y;
        if (rows[index]) {
            rows[index]->isVisible = isInView;
        } else if (isInView) {
            rows[index] = content()->addGroup({0, top + rowHeight / 2});
            drawRow(*rows[index], index);
        }
    }
}

void RowList::dispose() {
    drawRow = nullptr;
    rows.clear();
    ScrollView::dispose();
}

}  // namespace varnholt::ui
