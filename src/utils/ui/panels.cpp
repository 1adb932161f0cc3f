/*
 * Small builders for the shared parts of the interface: panels, locks, chevrons, stars and the
 * close cross. Each adds its nodes to a group given by the caller, and those that return a handle
 * let the caller adjust the result. Two helpers attach touch or tap handlers to a node, and the
 * close cross is built on one of them.
 */
#include "utils/ui/panels.h"

#include "platform/display/display.h"
#include "utils/ui/look.h"

namespace varnholt::ui {

Handle<Rect> addPanel(Group& group, Vec2 size, Vec2 centre, double strokeWidth,
                      double cornerRadius) {
    const auto panel = group.addRect(centre, size, Colour::grey(0.1), cornerRadius);
    panel->setStroke(strokeWidth, lightened(_uiColour3, -0.1));
    return panel;
}

// The border is the rim of the back rectangle: a panel of 200 by 100 gets a front of 196 by 96,
// which leaves 2 on each side.
void addFolderPanel(Group& group, Vec2 centre, Vec2 size) {
    group.addRect(centre, size, _uiColour4);
    group.addRect(centre, size - Vec2{4, 4}, _uiColour3);
}

// The area is not drawn, so hit testing is switched on explicitly to let it take touches all the
// same.
Handle<Rect> addTouchArea(Group& group, Vec2 centre, Vec2 size) {
    const auto area = group.addRect(centre, size);
    area->isVisible = false;
    area->isHitTestable = true;
    return area;
}

void cleanGroup(const Handle<Group>& group) {
    if (group)
        group->clear();
}

// On a screen 100 wider than the content, the group starts 50 in from the left edge of the screen.
void centrePopup(const Kit& kit, Group& group) {
    const Screen screen = kit.screen();
    group.setPosition({screen._originX + (screen._w - contentWidth) / 2, screen._originY});
}

Handle<Rect> createScreenLock(Group& group, double alpha, TouchHandler onTouch) {
    // Large enough for wherever its group stands, and for whatever shape the window is given later.
    const auto lock = group.addRect(contentSize * 0.5, contentSize * 8, Colour::grey(0.1));
    lock->alpha = alpha;
    lock->isHitTestable = true;
    lock->swallowTouches();
    if (onTouch)
        lock->onTouch(std::move(onTouch));
    return lock;
}

Handle<Group> getChevron(const Kit& kit, Group& parent, Vec2 centre, Vec2 size, Pointing direction,
                         bool noBackground) {
    const auto chevron = parent.addGroup(centre);
    // The touch area reaches 15 beyond the button above and below, since a chevron can be very
    // flat.
    addTouchArea(*chevron, {}, size + Vec2{0, 30});
    if (!noBackground)
        chevron->addRect({}, size, _uiColour3.withAlpha(0.85), size.y / 2);
    const auto arrow = kit.getImage(*chevron, "chevrondown");
    arrow->xScale = 0.35 * size.x / 200;
    arrow->yScale = 0.25 * size.y / 30;
    // The whole group turns, touch area and background included, so a button of 100 by 30 stands
    // 30 wide and 100 high when it points sideways.
    chevron->rotation = direction == Pointing::Left ? 90 : direction == Pointing::Right ? -90 : 0;
    return chevron;
}

// Draws the empty stars first and the full ones over them, cut off at the rating. At 5 or more no
// mask is needed.
Handle<Group> get5StarRatingImage(const Kit& kit, Group& parent, Vec2 centre, double rating) {
    constexpr Vec2 size{120, 24};
    const auto stars = parent.addGroup(centre);
    kit.getImage(*stars, "5star-0", {}, size);
    const auto full = kit.getImage(*stars, "5star-5", {}, size);
    full->fill = _uiColour6;
    if (rating < 5) {
        // The mask is twice as wide as the stars, and its left half shows.
        const double edge = (mclamp(rating, 0, 5) / 5 - 0.5) * size.x;
        full->setMask(kit.display.library().picture("images/assets/5starmask.png"),
                      {edge - size.x, -size.y / 2, 2 * size.x, size.y});
    }
    return stars;
}

// Returns true in every phase, but runs the action only when the touch ends.
void whenTouchEnds(Node& node, Action action) {
    node.swallowTouches();
    node.onTouch([action = std::move(action)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended)
            action();
        return true;
    });
}

void whenTapped(Node& node, Action action) {
    node.onTap([action = std::move(action)](const TouchEvent&) {
        action();
        return true;
    });
}

Handle<Image> addCloseCross(const Kit& kit, Group& parent, Vec2 centre, Action onClose, double side,
                            Colour tint) {
    const auto cross = kit.getImage(parent, "close", centre, Vec2{side, side});
    cross->fill = tint;
    whenTouchEnds(*cross, std::move(onClose));
    return cross;
}

}  // namespace varnholt::ui
