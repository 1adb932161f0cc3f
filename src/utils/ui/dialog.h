#pragma once

#include "utils/ui/button.h"

namespace varnholt::ui {

struct DialogOptions {
    Vec2 size{600, 250};
    /// From the middle of the screen.
    Vec2 offset;
    std::string title;
    double titleSize = 22;
    /// Unset: the colour that suits the panel.
    std::optional<Colour> titleColour;
    /// Where the title wraps. Unset: it is one line that shrinks to stay clear of the cross.
    std::optional<double> titleWidth;
    /// Dark grey with a border, for light texts, instead of the light `_uiFill`.
    bool isDark = false;
    double cornerRadius = 10;
    double lockAlpha = 0.3;
    Millis fadeIn = 200ms;
    /// Whether a touch that ends beside the panel does what the close cross does.
    bool closesOutside = false;
    /// What the close cross does. Unset: `close()`.
    Action onDismiss;
};

/// A modal pop-up above everything else: a screen lock, a panel, a title and a close cross. Add the
/// rest to it; its origin is the middle of the panel.
class Dialog : public Group {
public:
    /// It goes, without calling anything, when `owner` ends: so it never acts on a closed screen.
    Dialog(Display& display, const Kit& kit, Scope& owner, const DialogOptions& options);

    /// A button of 180 by 42 on the panel's lower edge.
    Handle<Button> addButton(std::string text, double x, Action onRelease);
    /// Fades it out and removes it; then calls `onGone`. It takes no more input from now on.
    void close(Action onGone = {}, Millis fade = 150ms);
    bool isOpen() const { return !isClosing && !isRemoved(); }

    /// Wraps what a control does, so that it does nothing once the dialog is closing.
    Action whileOpen(Action action);

protected:
    void dispose() override;

    const Kit& kit;
    Handle<Rect> panel;
    Handle<Image> cross;

private:
    std::shared_ptr<Activity> life;
    bool isClosing = false;
};

Handle<Dialog> openDialog(const Kit& kit, Scope& owner, const DialogOptions& options);

struct MessageOptions {
    std::string title;
    std::string message;
    /// Called once the box is gone.
    Action onClose;
    Colour titleColour = _uiColour3;
};

/// A message with one CLOSE button.
Handle<Dialog> msgbox(const Kit& kit, Scope& owner, MessageOptions options);

struct YesNoAnswer {
    /// False for NO and for the close cross.
    bool isYes = false;
    bool remember = false;
};

struct YesNoOptions {
    std::string title;
    std::string message;
    /// Called 250 ms after the tap, when the box is gone.
    std::function<void(YesNoAnswer)> onAnswer;
    /// Adds the "remember my choice" toggle, which takes the place of the warning sign.
    bool withRemember = false;
    bool withWarning = false;
};

Handle<Dialog> yesNoBox(const Kit& kit, Scope& owner, YesNoOptions options);

}  // namespace varnholt::ui
