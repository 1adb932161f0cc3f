#pragma once

#include "utils/ui/tabstrip.h"

namespace varnholt::ui {

struct FrameOptions {
    std::string heading;
    Action onClose;
    /// A folder with room for tabs above it; otherwise a rounded panel right under the heading.
    bool isFolder = true;
};

/// The frame of a full-screen overlay: the dark lock, the heading, the close cross and the panel.
/// It lies in content coordinates and fills the window as it is when the frame is made.
class OverlayFrame : public Group {
public:
    OverlayFrame(Display& display, const Kit& kit, FrameOptions options);

    void setHeading(std::string text) { heading->setText(std::move(text)); }
    /// The inside of the panel.
    Box body() const { return panel; }
    /// The free part of the top line, between the heading and the close cross.
    Box headerRoom() const;
    /// Where the tabs of a folder stand.
    Box tabRoom() const;

    /// Lays a strip along the top of the folder; `options.box` is not read. The heading follows the
    /// tabs that have one.
    Handle<TabStrip> addTabs(TabStripOptions options);

private:
    const Kit& kit;
    Screen screen;
    Box panel;
    Handle<Text> heading;
};

Handle<OverlayFrame> newOverlayFrame(const Kit& kit, Group& parent, FrameOptions options);

}  // namespace varnholt::ui
