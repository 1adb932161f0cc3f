/*
 * Keeps a scrolling list in which a row gets its group only when it first comes into view. `edges`
 * holds one more entry than `rows`: row n lies between edges n and n + 1, and a null handle marks
 * a row not drawn yet. Every change to the rows updates both, then the content size, and then
 * calls `showRowsInView`, which each scroll calls as well.
 */
#include "utils/ui/rowlist.h"

namespace varnholt::ui {

namespace {

ScrollOptions verticalOnly(ScrollOptions options) {
    options.scrollsX = false;
    options.scrollsY = true;
    return options;
}

}  // namespace

RowList::RowList(Display& display, Box frame, double rowHeight, bool showsBar)
    : RowList(display, {.frame = frame, .showsBar = showsBar}, rowHeight) {}

RowList::RowList(Display& display, ScrollOptions options, double rowHeight)
    : ScrollView(display, verticalOnly(options)), rowHeight(rowHeight) {
    scope().listen(scrolled, [this] { showRowsInView(); });
}

void RowList::setRows(std::size_t count, DrawRow draw) {
    setRows(std::vector(count, rowHeight), std::move(draw));
}

// Heights of 10, 20 and 30 give the edges 0, 10, 30 and 60. An empty list leaves a single edge at
// 0.
void RowList::setRows(const std::vector<double>& heights, DrawRow draw) {
    content()->clear();
    rows.assign(heights.size(), nullptr);
    edges = {0};
    for (const double height : heights)
        edges.push_back(edges.back() + height);
    drawRow = std::move(draw);
    setContentSize({viewSize().x, edges.back()});
    // Scrolling runs `showRowsInView`, so rows, edges and `drawRow` must be in place by now. The
    // direct call after it draws the first rows even if the list was already at the top.
    scrollTo({});
    showRowsInView();
}

void RowList::addRows(const std::vector<double>& heights) {
    for (const double height : heights) {
        edges.push_back(edges.back() + height);
        rows.emplace_back();
    }
    setContentSize({viewSize().x, edges.back()});
    showRowsInView();
}

void RowList::removeRow(std::size_t index, Millis time) {
    // `at` throws on a bad index before anything has changed. A drawn row leaves `rows` at once,
    // but its group stays in the content until the slide ends.
    if (const auto& leaving = rows.at(index))
        leaving->to({.time = time, .x = viewSize().x, .alpha = 0, .removeAtEnd = true});
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    const double gap = edges[index + 1] - edges[index];
    // Closes the gap in the edges: taking row 1 out of 0, 10, 30, 60 leaves 0, 10, 40.
    for (std::size_t below = index + 1; below + 1 < edges.size(); ++below)
        edges[below] = edges[below + 1] - gap;
    edges.pop_back();
    setContentSize({viewSize().x, edges.back()});
    // Comes before the slide, so that rows drawn only now, because they move up into view, slide
    // along with the others.
    showRowsInView();

    for (; index < rows.size(); ++index) {
        if (const auto& row = rows[index]) {
            const double y = (edges[index] + edges[index + 1]) / 2;
            row->cancelTransitions();
            // Starts the row where it rested before the removal, even if an earlier slide was
            // still under way.
            row->y = y + gap;
            row->to({.time = time, .y = y, .easing = easing::inOutSine});
        }
    }
    // With less content the old offset can lie past the end.
    if (offset().y > maxOffset().y)
        scrollTo(maxOffset(), time);
}

void RowList::showRowsInView() {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const double top = edges[index];
        const double bottom = edges[index + 1];
        // A row that only touches the edge of the view is outside it. Rows that leave the view are
        // hidden, not destroyed, so each is drawn once.
        const bool isInView = bottom > offset().y && top < offset().y + viewSize().y;
        if (rows[index]) {
            rows[index]->isVisible = isInView;
        } else if (isInView) {
            rows[index] = content()->addGroup({0, (top + bottom) / 2});
            drawRow(*rows[index], index);
        }
    }
}

void RowList::dispose() {
    // With `rows` empty, a late call of `showRowsInView` finds nothing to draw and does not reach
    // the empty `drawRow`.
    drawRow = nullptr;
    rows.clear();
    ScrollView::dispose();
}

}  // namespace varnholt::ui
