#pragma once

#include "utils/ui/kit.h"

namespace varnholt::ui {

struct ToggleOptions {
    /// The middle of the switch; the text follows to its right.
    Vec2 position;
    std::string text;
    bool isOn = false;
    /// From the switch's left edge. All of it can be tapped, and the text shrinks to fit.
    double width = 240;
    double height = 39;
    Vec2 switchSize{40, 35};
    double fontSize = 14;
    Colour colour = _uiColour1;
    /// A picture between the switch and the text.
    std::string icon;
    /// A switch of its own: frame 1 is on, frame 2 off.
    SheetPtr frames;
    /// Called after a tap has flipped it.
    std::function<void(bool isOn)> onChange;
};

/// An on/off switch with its label. It acts on taps, so it can lie in a scroll view.
class Toggle : public Group {
public:
    Toggle(Display& display, const Kit& kit, ToggleOptions options);

    bool isOn() const { return on; }
    /// Does not call `onChange`.
    void set(bool isOn);

private:
    const Kit& kit;
    SheetPtr frames;
    Handle<Image> picture;
    bool on = false;
};

Handle<Toggle> newToggle(const Kit& kit, Group& parent, ToggleOptions options);

struct Choice {
    std::string text;
    std::string icon;
};

struct ChoiceListOptions {
    std::vector<Choice> choices;
    std::size_t chosen = 0;
    /// The look of every row, and the place of the first.
    ToggleOptions row;
    /// From one row to the next.
    Vec2 step{0, 39};
    /// Called at every tap, also on the row that is chosen already.
    std::function<void(std::size_t)> onChoose;
};

/// Toggles of which exactly one is on.
class ChoiceList : public Group {
public:
    ChoiceList(Display& display, const Kit& kit, const ChoiceListOptions& options);

    std::size_t chosen() const { return current; }
    /// Does not call `onChoose`.
    void choose(std::size_t index);

private:
    std::vector<Handle<Toggle>> rows;
    std::size_t current = 0;
};

Handle<ChoiceList> newChoiceList(const Kit& kit, Group& parent, const ChoiceListOptions& options);

struct DropDownOptions {
    /// The middle of the button; the list opens over it and downwards.
    Vec2 position;
    std::vector<Choice> choices;
    std::size_t chosen = 0;
    /// Whether a touch beside the open list, which closes it, also reaches what lies there.
    bool letsTouchesThrough = true;
    std::function<void(std::size_t)> onChoose;
    /// When the list opens, and when it goes, chosen from or not.
    Action onOpen;
    Action onClose;
};

/// A button of 220 by 39 that shows the chosen text, and opens a list of all of them.
Handle<Group> newDropDown(const Kit& kit, Group& parent, DropDownOptions options);

}  // namespace varnholt::ui
