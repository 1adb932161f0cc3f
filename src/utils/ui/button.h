#pragma once

#include "utils/ui/shadowedtext.h"

namespace varnholt::ui {

class Control;

enum class ButtonPhase { Press, Release, Cancelled };

struct ButtonEvent {
    ButtonPhase phase = ButtonPhase::Press;
    /// From the top left of the control on the screen.
    Vec2 position;
    Handle<Control> target;
};

/// The touch rules of buttons and tab buttons. A touch is a release only when it ends inside, and
/// not within 100 ms of the last one. Moves pass on, so a scroll view can take the touch over.
class Control : public Group {
public:
    /// An inactive control swallows its touches.
    bool isActive = true;
    std::function<void(const ButtonEvent&)> onEvent;
    /// These two are called only when there is no `onEvent`.
    Action onPress;
    Action onRelease;

    const std::string& text() const { return label->text(); }
    void setText(const std::string& text) { label->setText(text); }

protected:
    Control(Display& display, Vec2 position, Vec2 size);

    virtual void showPressed(bool /*isPressed*/) {}
    void dispose() override;

    Handle<ShadowedText> label;

private:
    bool handleTouch(const TouchEvent& event);
    void report(ButtonPhase phase, Vec2 point);
    Box boxOnScreen() const;

    Vec2 size;
    std::optional<int> followedTouch;
    Task releaseGuard;
};

struct ButtonOptions {
    Vec2 position;
    Vec2 size{180, 42};
    std::string text;
    /// The label is drawn one larger, and shrinks to fit.
    double fontSize = 14;
    /// Null: the language's `_textFont`.
    const char* font = nullptr;
    Colour textColor = _uiColour1;
    double textOffsetY = 0;
    std::string icon;
    bool disabled = false;
    std::function<void(const ButtonEvent&)> onEvent;
    Action onPress;
    Action onRelease;
};

class Button : public Control {
public:
    Button(Display& display, const Kit& kit, ButtonOptions options);

    /// Each takes effect at once; the colour follows over half a second.
    void setActive();
    void setInactive();

private:
    void showPressed(bool isPressed) override;

    Handle<Image> image;
};

struct TabButtonOptions {
    Vec2 position;
    Vec2 size{160, 36};
    std::string text;
    /// One less in other languages than English; the label also shrinks to fit.
    double fontSize = 13;
    const char* font = nullptr;
    Colour fillColor = Colour::grey(0.2);
    /// A tab of a folder's strip instead of a pill.
    bool isTabStrip = false;
    /// Gives a pill a thin outline.
    bool noCorners = false;
    std::string icon;
    Vec2 iconSize{36, 36};
    std::function<void(const ButtonEvent&)> onEvent;
    Action onPress;
    Action onRelease;
};

/// Starts unselected. For a whole row with pages, see TabStrip.
class TabButton : public Control {
public:
    TabButton(Display& display, const Kit& kit, TabButtonOptions options);

    void setSelected(bool isSelected);
    void setActive() { setSelected(true); }
    void setInactive() { setSelected(false); }

private:
    void drawStripTab(const TabButtonOptions& options);
    void drawPill(const TabButtonOptions& options);

    Handle<Node> highlight;
    Handle<Image> icon;
    Colour unselectedColour;
};

Handle<Button> newButton(const Kit& kit, Group& parent, ButtonOptions options);
Handle<TabButton> newTabButton(const Kit& kit, Group& parent, TabButtonOptions options);

}  // namespace varnholt::ui
