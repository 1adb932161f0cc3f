#include "scenes/level/tools/toolbar.h"

#include "core/gamestats.h"
#include "platform/display/display.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/tools/toolhelp.h"
#include "utils/ui/kit.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

/// By Slot, from the right end of the bar.
constexpr double slotX[] = {-65, -130, -205, -270};

}  // namespace

ToolBar::ToolBar(Display& display, LevelContext& level, UiMode mode)
    : Group(display), level(level), background(addRect({}, {0, _iconSize}, _uiFill)),
      left(addGroup()), right(addGroup()), top(addGroup()) {
    const ui::Kit& kit = level.kit;
    background->swallowTouches();

    const double hintWidth = mode == UiMode::Building ? 440 : 570;
    // Dark enough to be read at the foot of the bar, where its cream is darkest.
    kit.addText(*left, {75, 0}, toolHint(kit, mode), 15, Colour::grey(0.3),
                {.width = hintWidth, .align = Align::Left, .maxHeight = _iconSize - 8});
    ui::whenTouchEnds(*kit.getImage(*left, "info", {38, 0}, Vec2{_iconSize, _iconSize}),
                      [this, mode] {
                          help.remove();
                          help = showToolHelp(this->level.kit, mode);
                      });

    layOut();
    scope().listen(display.resized, [this] { layOut(); });
    alpha = 0;
    to({.time = 150ms, .alpha = 1});
}

void ToolBar::dispose() {
    help.remove();
    Group::dispose();
}

void ToolBar::layOut() {
    const Screen screen = level.kit.screen();
    const double middle = screen._originY + screen._h - _iconSize / 2;
    background->setPosition({screen.centre().x, middle});
    background->width = screen._w;
    left->setPosition({screen._originX, middle});
    right->setPosition({screen._originX + screen._w, middle});
    top->setPosition({screen.centre().x, screen._originY + 45});
}

Handle<Image> ToolBar::addButton(Slot slot, Icon icon, Action action) {
    const auto button = addIcon(*right, icon, {slotX[static_cast<int>(slot)], 0});
    ui::whenTouchEnds(*button, std::move(action));
    return button;
}

void ToolBar::addBlockModeSwitch(Action onChange) {
    bool& isOn = level.gameStats.texturingMode;
    const auto icon = [&isOn] { return isOn ? Icon::BlockModeOn : Icon::BlockModeOff; };
    const auto button = addButton(Slot::BlockMode, icon(), nullptr);
    ui::whenTouchEnds(*button, [this, &isOn, icon, button, onChange = std::move(onChange)] {
        isOn = !isOn;
        button->picture = iconPicture(display(), icon());
        onChange();
    });
}

void ToolBar::addPrice(const std::string& text) {
    const ui::Kit& kit = level.kit;
    // 55 and 110 right of the middle of a 960 wide bar, which is 425 and 370 from its end: the
    // caption stands out to the left above the figure, clear of the hint that ends at 515.
    kit.addLabel(*right, {-425, -15}, kit.translate("cost"), 15, Colour::grey(0.5),
                 {.width = 200, .align = Align::Left});
    kit.addLabel(*right, {-370, 4}, text, 24, Colour::grey(0.3),
                 {.width = 300, .align = Align::Left});
}

}  // namespace varnholt
