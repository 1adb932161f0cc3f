#pragma once

#include "platform/maths.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varnholt::ui::piechart {

struct PieItem {
    double value = 0;
    std::string label;
    /// Unset: by the sign of `value`.
    std::optional<Colour> colour;
    /// Unset: worked out, when percentages are shown.
    std::optional<double> percent;
    /// Stands behind the other items whatever its size, as the land that is not used does.
    bool isLast = false;
};

struct SliceOptions {
    Colour negativeColour{0.8, 0.2, 0.2};
    Colour positiveColour{0.2, 0.8, 0.2};
    bool showPercent = true;
};

struct Slice {
    std::string label;
    Colour colour;
    /// "12%", "<1%" or empty.
    std::string percent;
    // Degrees, clockwise from the top.
    double angleStart = 0;
    double angleEnd = 0;
};

/// Largest first. Items of a hundredth or less are gathered into a last slice, `othersLabel`.
std::vector<Slice> cutSlices(std::vector<PieItem> items, const SliceOptions& options,
                             const std::string& othersLabel);

/// The ends of a label's leader line, from the centre of the pie.
struct LabelAnchor {
    Vec2 start;
    Vec2 end;
    bool isOnRight = false;
};

/// The least distance from one label to the next.
inline constexpr double labelPitch = 18;

/// The point `radius` from the centre, `angle` degrees clockwise from the top.
Vec2 pointAt(double angle, double radius);

/// One anchor for each slice. The labels are clear of each other and of the pie, and no further
/// than `reach` above or below its centre.
std::vector<LabelAnchor> placeLabels(std::span<const Slice> slices, double radius, double reach);

}  // namespace varnholt::ui::piechart
