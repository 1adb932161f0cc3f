#pragma once

#include "platform/display/group.h"
#include "scenes/level/icons.h"
#include "scenes/level/interaction.h"

namespace varnholt {

struct LevelContext;

/// The bar along the bottom of the screen that stands in for the heads-up display while a tool is
/// in hand: a hint, the help pop-up and the tool's buttons.
class ToolBar : public Group {
public:
    ToolBar(Display& display, LevelContext& level, UiMode mode);

    /// The places for buttons, from the right.
    enum class Slot { No, Yes, BlockMode, UpgradeAll };
    Handle<Image> addButton(Slot slot, Icon icon, Action action);

    /// Flips `texturingMode`, and then calls `onChange`.
    void addBlockModeSwitch(Action onChange);

    void addPrice(const std::string& text);

    /// For a palette: its origin is near the top of the screen, in the middle.
    Group& strip() const { return *top; }

private:
    void layOut();
    /// The help goes with the bar.
    void dispose() override;

    LevelContext& level;
    Handle<Rect> background;
    /// The origins of these two are the ends of the bar.
    Handle<Group> left;
    Handle<Group> right;
    Handle<Group> top;
    Handle<Group> help;
};

}  // namespace varnholt
