#pragma once

#include "platform/display/scrollview.h"

namespace varnholt::ui {

/// A long list of rows that scrolls vertically. A row is drawn when it first comes into view.
class RowList : public ScrollView {
public:
    /// A row's origin is the middle of its left edge.
    using DrawRow = std::function<void(Group& row, std::size_t index)>;

    RowList(Display& display, Box frame, double rowHeight, bool showsBar = true);
    /// Scrolling vertically, whatever `options` says.
    RowList(Display& display, ScrollOptions options, double rowHeight);

    /// Replaces all rows, and goes back to the top.
    void setRows(std::size_t count, DrawRow draw);
    /// The same with a height of its own for each row.
    void setRows(const std::vector<double>& heights, DrawRow draw);
    /// Adds rows after the last, where the list stands.
    void addRows(const std::vector<double>& heights);
    /// Slides a row out and moves those below it up. `draw` is then asked by their new indices.
    void removeRow(std::size_t index, Millis time);

private:
    void showRowsInView();
    void dispose() override;

    double rowHeight;
    DrawRow drawRow;
    /// The top of each row, and the bottom of the last.
    std::vector<double> edges{0};
    std::vector<Handle<Group>> rows;
};

}  // namespace varnholt::ui
