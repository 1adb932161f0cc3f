#include "scenes/level/tools/popups/mappopup.h"

#include "scenes/level/tools/workbench.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

/// What the bars at the top and the bottom of the screen cover.
constexpr double topBarHeight = 50;
constexpr double bottomBarHeight = 66;
/// A panel may slide up this far over the foot of its building.
constexpr double leeway = 15;

/// How far a span that hangs from `origin` must move to lie between `low` and `high`. It follows an
/// origin that has left them.
double shiftInto(double low, double high, double origin, double from, double to) {
    const double held = mclamp(origin, low, high);
    return mclamp(held, low - from, high - to) - held;
}

}  // namespace

MapPopup::MapPopup(Display& display, Workbench& bench)
    : Group(display), bench(bench), level(bench.level) {
    addPanel({0, _tileH / 2});
    scope().onLateUpdate([this] { updateOverlayScale(); });
}

void MapPopup::moveTo(GridPoint tile) {
    setPosition(gridToScreenXY(tile.x, tile.y));
}

Handle<Group> MapPopup::addPanel(Vec2 origin) {
    panels.push_back({addGroup(origin), origin});
    return panels.back().group;
}

Handle<Image> MapPopup::addButton(Icon icon, Vec2 pos, Action action) {
    const auto button = addIcon(mainPanel(), icon, pos);
    if (action)
        ui::whenTouchEnds(*button, std::move(action));
    else
        button->effect = effects::grayscale();
    return button;
}

void MapPopup::updateOverlayScale() {
    const Screen screen = level.kit.screen();
    const double zoom = level.cityView.zoom();
    const double top = screen._originY + topBarHeight;
    const double bottom = screen._originY + screen._h - bottomBarHeight;
    for (const auto& [group, origin, clearance] : panels) {
        group->toFront();
        group->xScale = 1 / zoom;
        group->yScale = 1 / (zoom * _yScaleOffset);

        const Vec2 onScreen = localToContent(origin);
        const Box box = group->localBounds().value_or(Box{});
        const bool goesAbove = clearance > 0 && onScreen.y + box.bottom() > bottom + leeway;
        const double lift = goesAbove ? clearance / group->yScale + box.bottom() : 0;
        const double dx =
            shiftInto(screen._originX, screen._originX + screen._w, onScreen.x, box.x, box.right());
        const double dy = shiftInto(top, bottom, onScreen.y, box.y - lift, box.bottom() - lift);
        group->setPosition(origin + Vec2{dx * group->xScale, (dy - lift) * group->yScale});
    }
}

}  // namespace varnholt
