/*
 * Draws parts of menus and panels into a group that the caller passes: header, panel, pointer,
 * well, badge, fact table and a strip of effects. Positions are relative to that group, and later
 * shapes cover earlier ones, so the order of the calls within a function matters.
 */
#include "scenes/shared/pieces.h"

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "utils/helpers.h"
#include "utils/ui/look.h"
#include "utils/ui/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace varnholt {
namespace {

constexpr double panelRadius = 14;
// Also sets how far `addPanelPointer` reaches into the panel, so rim and pointer stay matched.
constexpr double rimWidth = 2;

}  // namespace

const char* resourceIcon(Resource resource) {
    return PerResource<const char*>{"buildinginfo2", "buildinginfo3", "buildinginfo6",
                                    "buildinginfo5"}[resource];
}

Handle<Group> addMenuHeader(const ui::Kit& kit, Group& parent) {
    const Screen screen = kit.screen();
    const auto header = parent.addGroup({screen._originX, screen._originY + menuHeaderHeight / 2});
    // The band takes the touches that land on it, so that they do not reach what lies beneath.
    header
        ->addRect({screen._centreX, 0}, {screen._w, menuHeaderHeight},
                  Paint::gradient(_uiColour3, ui::lightened(_uiColour3, -0.12)))
        ->swallowTouches();
    header->addRect({screen._centreX, menuHeaderHeight / 2 - 1}, {screen._w, 2}, _uiColour5);
    return header;
}

void addMenuPanel(Group& group, Vec2 size) {
    // The shadow goes in first, to lie under the panel. It is 4 larger on each side and 4 lower,
    // so it shows at the sides and the bottom but not above the top edge.
    group.addRect({0, 4}, size + Vec2{8, 8}, Colour::grey(0, 0.25), panelRadius + 4);
    group.addRect({}, size, _uiColour3, panelRadius)->setStroke(rimWidth, _uiColour4);
}

void addPanelPointer(Group& group, Vec2 base, Vec2 tip) {
    const Vec2 along = tip - base;
    // As long as `along`, so the base is twice as wide as the pointer is long and the sides slope
    // at 45 degrees. `base` and `tip` must differ, because the length divides below.
    const Vec2 across{-along.y, along.x};
    // It reaches a little into the panel, to cover the rim there.
    const Vec2 inset = along * (-rimWidth / along.length());
    group.addPolygon(base, {across, along, across * -1}, _uiColour4);
    // The same triangle moved back by 2 * 1.4 = 2.8. On a slope of 45 degrees that bares a strip
    // about 2 wide, the width of the panel's rim.
    group.addPolygon(base + inset * 1.4, {across, along, across * -1}, _uiColour3);
}

Handle<Rect> addWell(Group& group, Box box) {
    return group.addRect(box.centre(), {box.width, box.height}, Colour::grey(0, 0.28),
                         std::min(box.height / 2, 10.0));
}

// Thousands are cut, not rounded: 1999 is shown as "1k".
void addCountBadge(const ui::Kit& kit, Group& parent, Vec2 centre, int count, bool isAlarming) {
    kit.getImage(parent, "roundall", centre)->fill = isAlarming ? warningBandColour : ui::white;
    kit.addLabel(parent, centre,
                 count < 1000 ? std::to_string(count) : fmt::format("{}k", count / 1000), 13,
                 isAlarming ? ui::white : _uiColour3, {.width = 21, .font = systemFontBold});
}

void addFacts(const ui::Kit& kit, Group& parent, Box box, const Facts& facts) {
    constexpr double labelShare = 0.44;
    // Rows shrink to fit the box but do not grow past 30: ten facts in a height of 200 get 20
    // each.
    const double rowHeight = std::min(30.0, box.height / static_cast<double>(facts.size()));
    const auto list = ui::newFieldList(kit, parent,
                                       {.topLeft = {box.x, box.y},
                                        .labelWidth = box.width * labelShare,
                                        .valueWidth = box.width * (1 - labelShare),
                                        .rowHeight = rowHeight,
                                        .fontSize = kit.language.getLanguage() == "en" ? 16. : 15.,
                                        .labelColour = _uiColour2,
                                        .valueColour = _uiColour1});
    // Flipped before it is tested, so the first, third and fifth rows are striped. A stripe is
    // added after its row's labels and has to be sent behind them.
    bool isStriped = false;
    for (const Fact& fact : facts) {
        Group& row = *list->addField(fact.label, fact.value)->parent();
        if ((isStriped = !isStriped))
            row.addRect({box.width / 2, 0}, {box.width, rowHeight}, Colour::grey(0, 0.16), 5)
                ->toBack();
    }
}

// Fills the strip from the right edge leftwards, so `x` runs negative and the first effect added
// stands furthest right. Gives the left edge of what was drawn, or the box's right edge if nothing
// was.
double addEffects(const ui::Kit& kit, Group& parent, Box box, const BuildingEffects& effects) {
    constexpr double iconSide = 28;
    constexpr double pitch = 70;
    constexpr double moreRoom = 15;
    const auto strip = parent.addGroup({box.right(), box.centre().y});
    double x = 0;
    const auto add = [&](const char* icon, double value, bool always = false) {
        if (value == 0 && !always)
            return;
        // Each slot is an icon and its figure after it; a long figure widens its slot leftwards.
        const double size = std::abs(value);
        const double slot =
            pitch + (size > 999 ? effects.thousandsRoom : 0) + (size > 9999 ? moreRoom : 0);
        x -= slot;
        kit.getImage(*strip, icon, {x + iconSide / 2, 0}, Vec2{iconSide, iconSide});
        kit.addLabel(*strip, {x + iconSide + 4, 0}, comma_value(std::floor(value), true), 14,
                     value < 0 ? _uiColour1 : gainColour,
                     {.width = slot - iconSide - 6, .align = Align::Left});
    };
    for (const Resource resource :
         {Resource::Food, Resource::Trash, Resource::Water, Resource::Power})
        add(resourceIcon(resource), effects.resources[resource]);
    // Turned round, so that pollution shows as a loss and a kind that lowers it shows as a gain.
    add("buildinginfo4", -effects.pollution);
    add("buildinginfo1", effects.happiness, effects.alwaysHappiness);
    // Only large figures on a narrow page take more room than there is.
    if (-x > box.width)
        strip->setScale(box.width / -x);
    // Includes the shrinking: a strip of 280 in a box of 200 is scaled by 200 / 280, and its left
    // end falls on the box's left edge.
    return box.right() + x * strip->xScale;
}

}  // namespace varnholt
