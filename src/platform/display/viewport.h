#pragma once

#include "platform/maths.h"

namespace varnholt {

/// The content area, in units. It is always whole on the screen, and centred.
inline constexpr Vec2 contentSize{960, 540};

/// How the window's pixels map to content units.
struct Viewport {
    int pixelWidth = 960;
    int pixelHeight = 540;

    /// Pixels to a unit.
    double scale() const {
        return std::fmin(pixelWidth / contentSize.x, pixelHeight / contentSize.y);
    }
    /// All that the window shows. In a window that is not 16:9 its x or y is negative.
    Box visible() const {
        const Vec2 size{pixelWidth / scale(), pixelHeight / scale()};
        return {(contentSize.x - size.x) / 2, (contentSize.y - size.y) / 2, size.x, size.y};
    }
    Vec2 toContent(Vec2 pixel) const {
        return pixel * (1 / scale()) + Vec2{visible().x, visible().y};
    }
};

}  // namespace varnholt
