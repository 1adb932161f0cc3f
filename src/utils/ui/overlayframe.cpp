/*
 * Draws the frame of an overlay from back to front: lock, header shade, panel, heading and cross.
 * The screen is measured once in the constructor, and the room for the header, the tabs and the
 * body is worked out from that copy and from `panel`. Tabs added later are wired so that choosing
 * one also changes the heading.
 */
#include "utils/ui/overlayframe.h"

#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt::ui {

namespace {

constexpr double sideMargin = 20;
constexpr double bottomMargin = 15;
constexpr double headerHeight = 45;
constexpr double tabHeight = 40;
constexpr double folderBorder = 2;
constexpr double headingWidth = 400;
constexpr double crossSide = 50;

// A negative margin shrinks the box, which is how the constructor gets the inside of the panel.
Box grown(const Box& box, double margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

}  // namespace

OverlayFrame::OverlayFrame(Display& display, const Kit& kit, FrameOptions options)
    : Group(display), kit(kit), screen(kit.screen()) {
    createScreenLock(*this);
    // The top bar's figures must not shimmer through the heading.
    addRect({screen.centre().x, screen._originY + headerHeight},
            {8 * contentWidth, 2 * headerHeight},
            Paint::gradient(Colour::grey(0.09), Colour::grey(0.09, 0)))
        ->anchorY = 0;
    // The solid part ends where the gradient begins, at the bottom of the header, and reaches far
    // above the screen.
    addRect({screen.centre().x, screen._originY + headerHeight},
            {8 * contentWidth, 4 * contentHeight}, Colour::grey(0.09))
        ->anchorY = 1;
    // A folder starts 85 below the top of the screen and a plain panel 50. On a screen 800 high
    // the folder is then 700 high, with 15 left below it.
    const double top = headerHeight + (options.isFolder ? tabHeight : 5);
    const Box outer{screen._originX + sideMargin, screen._originY + top, screen._w - 2 * sideMargin,
                    screen._h - top - bottomMargin};
    if (options.isFolder)
        addFolderPanel(*this, outer.centre(), {outer.width, outer.height});
    else
        addRect(outer.centre(), {outer.width, outer.height}, _uiColour3, 10);
    // The inset of 2 on each side matches the border that `addFolderPanel` draws, so change them
    // together. `tabRoom` adds it back to find the outer edge.
    panel = grown(outer, -folderBorder);

    heading = kit.addLabel(*this, {screen._headingTextX, screen._originY + screen._headingTextY},
                           std::move(options.heading), 24, _uiColour2,
                           {.width = headingWidth, .align = Align::Left});
    addCloseCross(kit, *this, {screen._closeButtonX, screen._originY + screen._closeButtonY},
                  std::move(options.onClose), crossSide, white);
}

// With the heading at x 100 and the cross centred on 900, the room runs from 510 to 865: 10 past
// the heading's full width and 10 short of the cross.
Box OverlayFrame::headerRoom() const {
    const double left = screen._headingTextX + headingWidth + 10;
    return {left, screen._originY + 5, screen._closeButtonX - crossSide / 2 - 10 - left, 40};
}

Box OverlayFrame::tabRoom() const {
    const Box outer = grown(panel, folderBorder);
    return {outer.x, outer.y - tabHeight, outer.width, tabHeight};
}

Handle<TabStrip> OverlayFrame::addTabs(TabStripOptions options) {
    options.box = tabRoom();

    std::vector<std::string> headings;
    for (const Tab& tab : options.tabs)
        headings.push_back(tab.heading);
    // Keeps its own copy of the headings, because `options` is moved into the strip. A tab with an
    // empty heading leaves the previous one standing.
    const auto showHeading = [this, headings](std::size_t index) {
        if (!headings.at(index).empty())
            setHeading(headings[index]);
    };
    // `options.first` must be the index of a tab; `at` throws otherwise, also when there are no
    // tabs.
    showHeading(options.first);
    // The heading changes before the caller's handler runs, so that handler can still set another
    // one. It may be left empty.
    options.onSelect = [showHeading, onSelect = std::move(options.onSelect)](std::size_t index) {
        showHeading(index);
        if (onSelect)
            onSelect(index);
    };
    return newTabStrip(kit, *this, std::move(options));
}

Handle<OverlayFrame> newOverlayFrame(const Kit& kit, Group& parent, FrameOptions options) {
    return parent.add<OverlayFrame>(kit, std::move(options));
}

}  // namespace varnholt::ui
