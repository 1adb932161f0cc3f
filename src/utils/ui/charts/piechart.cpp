#include "utils/ui/charts/piechart.h"

#include "utils/ui/look.h"

#include <algorithm>
#include <cmath>

namespace varnholt::ui::piechart {

namespace {

constexpr double degreesPerCorner = 2;
constexpr double textSize = 14;
constexpr double textGap = 5;
constexpr Colour outlineColour = Colour::grey(0.25);
constexpr double separatorWidth = 3;
/// Beyond the texts, for the pill behind a label on the left.
constexpr double pillRoom = 15;

void addSector(Group& chart, const Slice& slice, double radius, Colour colour) {
    const double span = slice.angleEnd - slice.angleStart;
    const int steps = static_cast<int>(std::ceil(span / degreesPerCorner));
    std::vector<Vec2> corners{Vec2{}};
    for (int step = 0; step <= steps; ++step)
        corners.push_back(pointAt(slice.angleStart + span * step / steps, radius));
    chart.addPolygon({}, std::move(corners), colour);
}

void addPie(const Kit& kit, Group& chart, std::span<const Slice> slices, double radius) {
    chart.addCircle({0, 3}, radius + 3, black.withAlpha(0.25));
    if (slices.size() == 1) {
        chart.addCircle({}, radius, slices.front().colour);
    } else {
        for (const Slice& slice : slices)
            addSector(chart, slice, radius, slice.colour);
        for (const Slice& slice : slices) {
            const auto separator =
                kit.getImage(chart, "pieslice", {}, Vec2{separatorWidth, radius});
            separator->anchorY = 1;
            separator->rotation = slice.angleStart;
            separator->fill = _uiColour3;
        }
    }
    // Over the slices, so that the inner ring shows.
    for (const double ring : {radius, radius / 2})
        chart.addCircle({}, ring, Colour::grey(0, 0))->setStroke(2, outlineColour);
}

/// A label left of the pie stands on a dark pill that ends at its leader line.
void addPill(Group& label, double right, double lineHeight) {
    const Box texts = label.bounds();
    // The texts end `textGap` short of the leader line.
    const double width = right - textGap - texts.x + pillRoom;
    const auto pill = label.addRect({right - width / 2, texts.centre().y},
                                    {width, texts.height + 2}, _uiColour3, lineHeight / 2);
    pill->toBack();
}

/// No other label is so near that this one could not take a second line.
bool standsAlone(const LabelAnchor& anchor, std::span<const LabelAnchor> all) {
    return std::ranges::none_of(all, [&](const LabelAnchor& other) {
        return &other != &anchor && other.isOnRight == anchor.isOnRight &&
               std::abs(other.end.y - anchor.end.y) < 2 * labelPitch;
    });
}

/// The name and its percentage on one line, out to `reach`. Beside a pie in a narrow room a long
/// name would shrink out of reading, so one that `mayStack` puts its percentage on a second line.
void addLabel(const Kit& kit, Group& chart, const Slice& slice, const LabelAnchor& anchor,
              double reach, bool mayStack) {
    const double outwards = anchor.isOnRight ? 1 : -1;
    const Vec2 origin = anchor.end + Vec2{outwards * textGap, 0};
    const Vec2 start = origin + Vec2{outwards * textGap, 0};
    chart.addLine({anchor.start, anchor.end, origin}, 1, _uiColour2);
    chart.addCircle(anchor.start, 2, _uiColour1);

    const Align align = anchor.isOnRight ? Align::Left : Align::Right;
    const double room = reach - std::abs(start.x);
    const auto label = chart.addGroup();
    const auto name = kit.addLabel(*label, start, slice.label, textSize, white, {room, align});
    if (!slice.percent.empty()) {
        const auto percent = kit.addLabel(*label, start, slice.percent, textSize, _uiColour6,
                                          {.align = align, .font = systemFontBold});
        TextStyle beside = name->style();
        beside.maxWidth = room - textGap - percent->width;
        if (mayStack && name->width > beside.maxWidth) {
            name->y -= labelPitch / 2;
            percent->y += labelPitch / 2;
        } else {
            name->setStyle(beside);
            if (anchor.isOnRight)
                percent->x += name->width + textGap;
            else
                name->x -= percent->width + textGap;
        }
    }
    if (!anchor.isOnRight)
        addPill(*label, origin.x, name->height);
}

}  // namespace

Handle<Group> newPieChart(const Kit& kit, Group& parent, const PieChartOptions& options,
                          std::vector<PieItem> items) {
    const auto chart = parent.addGroup(options.room.centre());
    const std::vector<Slice> slices =
        cutSlices(std::move(items), options.slices, kit.translate("others"));
    if (slices.empty())
        return chart;

    const double radius = options.diameter / 2;
    addPie(kit, *chart, slices, radius);
    const std::vector<LabelAnchor> anchors =
        placeLabels(slices, radius, (options.room.height - labelPitch) / 2);
    for (std::size_t index = 0; index < slices.size(); ++index)
        addLabel(kit, *chart, slices[index], anchors[index], options.room.width / 2,
                 standsAlone(anchors[index], anchors));
    return chart;
}

}  // namespace varnholt::ui::piechart
