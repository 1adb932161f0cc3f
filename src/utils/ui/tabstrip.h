#pragma once

#include "utils/ui/button.h"

namespace varnholt::ui {

struct Tab {
    std::string label;
    /// A picture in place of the label.
    std::string icon;
    /// What an OverlayFrame's heading becomes; empty leaves it.
    std::string heading;
    /// Fills the page when it is first shown. May be unset.
    std::function<void(Group& page)> draw;
};

struct TabStripOptions {
    /// The buttons share it evenly.
    Box box;
    std::vector<Tab> tabs;
    /// For tabs that shall not fill the box.
    std::optional<double> tabWidth;
    std::size_t first = 0;
    /// Pills with a gap between them, instead of the tabs of a folder.
    bool isPills = false;
    double fontSize = 13;
    Vec2 iconSize{30, 30};
    /// Of the cross-fade between pages; the new page starts after half of it.
    Millis fadeTime = 150ms;
    /// Called whenever another tab has become the current one; not for `first`.
    std::function<void(std::size_t)> onSelect;
};

/// A row of tab buttons with a page for each, drawn when it is first shown. The pages have the
/// coordinates of the strip's parent. The first page is drawn at once.
class TabStrip : public Group {
public:
    TabStrip(Display& display, const Kit& kit, TabStripOptions options);

    std::size_t current() const { return selected; }
    Group& page(std::size_t index) const { return *pages.at(index).group; }

    /// Cross-fades to another page. It is drawn a frame later, so that its tab lights up first.
    void select(std::size_t index);
    /// Draws a page now, unless it has been drawn.
    void prepare(std::size_t index);
    /// Has a page emptied and drawn again when it is next prepared or selected.
    void invalidate(std::size_t index) { pages.at(index).isDrawn = false; }

    /// Locked, it ignores the player: while a request is out, say.
    bool isLocked = false;

private:
    struct Page {
        Handle<TabButton> button;
        Handle<Group> group;
        std::function<void(Group&)> draw;
        bool isDrawn = false;
    };

    void handlePress(std::size_t index);
    void showCurrent();
    void dispose() override;

    std::vector<Page> pages;
    std::size_t selected;
    std::function<void(std::size_t)> onSelect;
    Millis fadeTime;
    Task switching;
};

Handle<TabStrip> newTabStrip(const Kit& kit, Group& parent, TabStripOptions options);

}  // namespace varnholt::ui
