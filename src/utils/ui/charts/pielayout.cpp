/*
 * Works out the geometry of a pie without drawing it. `cutSlices` turns items into slices that
 * follow each other clockwise from the top, and `placeLabels` finds a leader line for each slice's
 * label. The second step relies on the order of the first, from which it tells which of two labels
 * on one side is the upper one. The pie's centre is the origin and y grows downwards.
 */
#include "utils/ui/charts/pielayout.h"

#include "core/numbers.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varnholt::ui::piechart {

namespace {

constexpr Colour othersColour = Colour::grey(0.75);
// Pushing one pair apart can bring another too close, so the passes are limited, and `keepWithin`
// settles the rest.
constexpr int mostPasses = 10;
/// From the rim to the bend of a leader line.
constexpr Vec2 leaderStep{5, 20};

std::string percentText(const PieItem& item, double total, bool showPercent) {
    // A percentage given with the item is shown even when `showPercent` is off.
    if (item.percent)
        return numberText(*item.percent) + "%";
    if (!showPercent)
        return {};
    const double share = item.value / total * 100;
    return share < 1 ? "<1%" : numberText(roundHalfUp(share)) + "%";
}

LabelAnchor anchorOf(const Slice& slice, double radius) {
    const double angle = (slice.angleStart + slice.angleEnd) / 2;
    const Vec2 rim = pointAt(angle, radius);
    // The bend lies outwards from the rim and away from the middle line, to whichever side the rim
    // point is on.
    const Vec2 end = rim + Vec2{rim.x > 0 ? leaderStep.x : -leaderStep.x,
                                rim.y > 0 ? leaderStep.y : -leaderStep.y};
    const auto floored = [](Vec2 point) { return Vec2{std::floor(point.x), std::floor(point.y)}; };
    return {floored(rim * 0.85), floored(end), rim.x > 0};
}

/// Moves one of two labels on the same side away from the pie's middle line, if they are too close.
bool pushApart(LabelAnchor& earlier, LabelAnchor& later) {
    // Slices run down the right side and up the left.
    double& upper = later.isOnRight ? earlier.end.y : later.end.y;
    double& lower = later.isOnRight ? later.end.y : earlier.end.y;
    if (lower - upper >= labelPitch)
        return false;
    // Labels at 50 and 60 become 50 and 78, and labels at -60 and -50 become -78 and -50.
    if (later.end.y < 0)
        upper -= labelPitch;
    else
        lower += labelPitch;
    return true;
}

// Reports whether anything moved, since a move can upset a pair that was already checked in this
// pass.
bool relax(std::span<LabelAnchor> anchors) {
    bool hasMoved = false;
    for (std::size_t i = 0; i < anchors.size(); ++i)
        for (std::size_t j = i + 1; j < anchors.size(); ++j)
            if (anchors[i].isOnRight == anchors[j].isOnRight)
                hasMoved |= pushApart(anchors[i], anchors[j]);
    return hasMoved;
}

/// Slides a stack of labels that has grown out of reach back in, round the outside of the pie.
void keepWithin(std::span<LabelAnchor> anchors, bool isOnRight, double radius, double reach) {
    // From top to bottom on both sides. The left side's slices run upwards, so they are put in at
    // the front.
    std::vector<LabelAnchor*> downwards;
    for (LabelAnchor& anchor : anchors)
        if (anchor.isOnRight == isOnRight)
            downwards.insert(isOnRight ? downwards.end() : downwards.begin(), &anchor);

    double highest = -reach;
    // Leaves room for the labels still to come: with a reach of 100 and three labels, the first
    // may go down to 64, the next to 82 and the last to 100.
    double lowest = reach - labelPitch * (static_cast<double>(downwards.size()) - 1);
    for (LabelAnchor* anchor : downwards) {
        Vec2& end = anchor->end;
        end.y = mclamp(end.y, highest, lowest);
        highest = end.y + labelPitch;
        lowest += labelPitch;

        // The label's edge nearest the middle line decides how far out the pie reaches beside it.
        // With a radius of 100 and a label at 69, that edge is at 60 and x must be at least 80
        // from the centre.
        const double nearEdge = std::max(std::abs(end.y) - labelPitch / 2, 0.0);
        if (nearEdge < radius) {
            const double rim = std::ceil(std::sqrt(radius * radius - nearEdge * nearEdge));
            end.x = isOnRight ? std::max(end.x, rim) : std::min(end.x, -rim);
        }
    }
}

}  // namespace

std::vector<Slice> cutSlices(std::vector<PieItem> items, const SliceOptions& options,
                             const std::string& othersLabel) {
    double total = 0;
    for (PieItem& item : items) {
        // The sign has to be read before the next step drops it.
        if (!item.colour)
            item.colour = item.value < 0 ? options.negativeColour : options.positiveColour;
        item.value = std::abs(item.value);
        total += item.value;
    }

    // When the total is 0 every item counts as small, so no slice is left and no share is divided
    // by 0.
    const auto isSmall = [total](const PieItem& item) { return item.value <= total / 100; };
    double remainder = 0;
    // Summed before the small items are erased, so that the slices still fill the circle.
    for (const PieItem& item : items)
        remainder += isSmall(item) ? item.value : 0;
    std::erase_if(items, isSmall);
    std::ranges::stable_sort(items, [](const PieItem& a, const PieItem& b) {
        return a.isLast != b.isLast ? b.isLast : a.value > b.value;
    });
    // Added after sorting, so it stands behind even an item with `isLast`.
    if (remainder > 0)
        items.push_back({.value = remainder, .label = othersLabel, .colour = othersColour});

    std::vector<Slice> slices;
    double angle = 0;
    for (const PieItem& item : items) {
        // Keeps rounding errors from carrying the last slice past the full circle.
        const double end = std::min(angle + item.value / total * 360, 360.0);
        slices.push_back({item.label, item.colour.value_or(othersColour),
                          percentText(item, total, options.showPercent), angle, end});
        angle = end;
    }
    return slices;
}

Vec2 pointAt(double angle, double radius) {
    const double radians = angle * std::numbers::pi / 180;
    return {radius * std::sin(radians), -radius * std::cos(radians)};
}

std::vector<LabelAnchor> placeLabels(std::span<const Slice> slices, double radius, double reach) {
    std::vector<LabelAnchor> anchors;
    for (const Slice& slice : slices)
        anchors.push_back(anchorOf(slice, radius));
    for (int pass = 0; pass < mostPasses; ++pass)
        if (!relax(anchors))
            break;
    // Runs after the passes, because it restores the pitch itself while it moves labels back into
    // reach.
    for (const bool isOnRight : {false, true})
        keepWithin(anchors, isOnRight, radius, reach);
    return anchors;
}

}  // namespace varnholt::ui::piechart
