#pragma once

#include "platform/maths.h"

namespace varnholt {

/// The area that every screen is designed for. It is always visible, centred in the window.
inline constexpr double contentWidth = 960;
inline constexpr double contentHeight = 540;

/// The measures of the visible area, in content units. Make a new one after a resize.
struct Screen {
    constexpr explicit Screen(const Box& visible = {0, 0, contentWidth, contentHeight})
        : _originX(visible.x), _originY(visible.y), _w(visible.width), _h(visible.height) {}

    /// The middle of the screen as a content position.
    constexpr Vec2 centre() const { return {_originX + _centreX, _originY + _centreY}; }

    /// The top left corner: negative when the window is wider or taller than 16:9.
    double _originX;
    double _originY;
    double _w;
    double _h;
    /// Relative to the origin.
    double _centreX = _w / 2;
    double _centreY = _h / 2;
    // Where overlays put their heading and their close button.
    double _headingTextX = _originX + 20;
    double _headingTextY = 25;
    double _closeButtonX = _originX + _w - 35;
    double _closeButtonY = 25;
};

}  // namespace varnholt
