/*
 * Builds modal pop-ups in the kit's dialog layer. The `Dialog` constructor makes the lock, panel,
 * title and close cross, and the two boxes here add a message and buttons. Cross, buttons and
 * outside touches all pass through `whileOpen`, so the first one to close the box silences the
 * others. `close` fades the box, removes it and then calls back, whereas the end of the owner
 * removes it without a callback.
 */
#include "utils/ui/dialog.h"

#include "utils/ui/look.h"
#include "utils/ui/panels.h"
#include "utils/ui/toggle.h"

namespace varnholt::ui {

namespace {

// Leaves 30 free on each side of the default panel, which is 600 wide.
constexpr double messageWidth = 540;
/// The kit's own boxes wrap their titles as any text of the kit does.
constexpr double textWidth = 600;
// Has to stay longer than the default fade of `Dialog::close`, 150 ms, so that the box is gone
// when the answer arrives.
constexpr Millis answerDelay = 250ms;

// Lets a scope own a dialog like a running task: cancelling the task removes the node.
struct RemovedOnCancel : Activity {
    explicit RemovedOnCancel(Node& node) : node(node) {}
    void cancel() override {
        isOver = true;
        node.remove();
    }

    Node& node;
};

void addMessage(const Kit& kit, Dialog& box, std::string message, double y, double maxHeight) {
    kit.addText(box, {0, y}, std::move(message), 16, _uiColour4,
                {.width = messageWidth, .maxHeight = maxHeight});
}

class YesNoBox : public Dialog {
public:
    // The base class receives a lambda with `this` before `onAnswer` and `remember` exist. That
    // works because it runs only on a later touch.
    YesNoBox(Display& display, const Kit& kit, Scope& owner, YesNoOptions options)
        : Dialog(display, kit, owner,
                 {.title = options.title,
                  .titleWidth = textWidth,
                  .onDismiss = [this] { answer(false); }}),
          owner(owner), onAnswer(std::move(options.onAnswer)) {
        if (options.withRemember) {
            // Higher up and at most 88 high instead of 150, to make room for the toggle.
            addMessage(kit, *this, std::move(options.message), -15, 88);
            remember =
                newToggle(kit, *this,
                          {.position = {-170, 45},
                           .text = kit.translate("remember my choice and don't show this again"),
                           // The label, from 50 right of the switch's edge, is 600 wide.
                           .width = textWidth + 50,
                           .colour = _uiColour4});
        } else {
            addMessage(kit, *this, std::move(options.message), 20, 150);
            if (options.withWarning)
                kit.getImage(*this, "warning", {-250, -85})->setScale(0.5);
        }
        addButton(kit.translate("NO"), -120, [this] { answer(false); });
        addButton(kit.translate("YES"), 120, [this] { answer(true); });
    }

private:
    void answer(bool isYes) {
        // Closing first makes `isOpen` false, so a second tap during the fade cannot answer again.
        close();
        // Without the toggle `remember` is null, and the answer says false.
        const YesNoAnswer given{isYes, remember && remember->isOn()};
        // Timed by the owner and not by the box, which is removed before the delay ends. For the
        // same reason the handler is moved into the callback, which does not use `this`.
        if (onAnswer)
            owner.after(answerDelay, [given, handler = std::move(onAnswer)] { handler(given); });
    }

    Scope& owner;
    std::function<void(YesNoAnswer)> onAnswer;
    Handle<Toggle> remember;
};

class MessageBox : public Dialog {
public:
    MessageBox(Display& display, const Kit& kit, Scope& owner, MessageOptions options)
        : Dialog(display, kit, owner,
                 {.title = options.title,
                  .titleColour = options.titleColour,
                  .titleWidth = textWidth,
                  .onDismiss = [this, onClose = options.onClose] { close(onClose); }}) {
        // The cross and the button below both carry `onClose`, but it is called once at most, as
        // only the first `close` counts.
        addMessage(kit, *this, std::move(options.message), 0, 160);
        addButton(kit.translate("CLOSE"), 0, [this, onClose = options.onClose] { close(onClose); });
    }
};

}  // namespace

Dialog::Dialog(Display& display, const Kit& kit, Scope& owner, const DialogOptions& options)
    : Group(display), kit(kit), life(std::make_shared<RemovedOnCancel>(*this)) {
    owner.own(Task(life));
    setPosition(kit.screen().centre() + options.offset);
    // An `onDismiss` from the options replaces closing, so it has to call `close` itself if the
    // dialog is to go.
    const Action dismiss = whileOpen(options.onDismiss ? options.onDismiss : [this] { close(); });

    // Added before the panel, so that it lies behind it.
    const auto lock = createScreenLock(*this, options.lockAlpha);
    if (options.closesOutside)
        whenTouchEnds(*lock, dismiss);
    panel = addRect({}, options.size, options.isDark ? _uiColour3 : _uiFill, options.cornerRadius);
    // Otherwise a touch on the panel could reach the lock and dismiss a dialog that has
    // `closesOutside`.
    panel->swallowTouches();
    if (options.isDark)
        panel->setStroke(2, _uiColour4);

    // 25 below the upper edge: -100 on a panel 250 high.
    const double titleY = 25 - options.size.y / 2;
    const Colour titleColour =
        options.titleColour.value_or(options.isDark ? _uiColour2 : _uiColour3);
    // With a width the title wraps. Without one it is a single line that, on a panel 600 wide,
    // ends at 220, short of the cross centred at 270.
    if (!options.title.empty() && options.titleWidth)
        // Two lines at most, which stay on the panel above its message.
        kit.addText(*this, {0, titleY}, options.title, options.titleSize, titleColour,
                    {.width = *options.titleWidth, .maxHeight = 2.5 * options.titleSize});
    else if (!options.title.empty())
        kit.addLabel(*this, {0, titleY}, options.title, options.titleSize, titleColour,
                     {.width = options.size.x - 160});
    cross = addCloseCross(kit, *this, {options.size.x / 2 - 30, titleY}, dismiss, 40,
                          options.isDark ? white : Colour::grey(0.3));

    // It is modal from its first frame, in which it is still clear.
    isHitTestable = true;
    if (options.fadeIn > 0ms) {
        alpha = 0;
        to({.time = options.fadeIn, .alpha = 1, .easing = easing::inQuad});
    }
}

// The origin is the panel's middle, so half its height puts the button's centre on the lower edge.
Handle<Button> Dialog::addButton(std::string text, double x, Action onRelease) {
    return newButton(kit, *this,
                     {.position = {x, panel->height / 2},
                      .text = std::move(text),
                      .onRelease = whileOpen(std::move(onRelease))});
}

// The returned action keeps a plain `this`, so it must not be called after the dialog has been
// destroyed.
Action Dialog::whileOpen(Action action) {
    return [this, action = std::move(action)] {
        if (isOpen())
            action();
    };
}

void Dialog::close(Action onGone, Millis fade) {
    // A second call does nothing, and its `onGone` is dropped.
    if (std::exchange(isClosing, true))
        return;
    // A clear lock above everything in the dialog takes the touches during the fade.
    createScreenLock(*this, 0);
    // Ends a fade-in that is still running, which would work against the fade-out.
    cancelTransitions();
    to({.time = fade, .alpha = 0, .onComplete = [this, onGone = std::move(onGone)] {
            remove();
            if (onGone)
                onGone();
        }});
}

void Dialog::dispose() {
    // The activity refers to this node by plain reference, so the dialog lets go of it here.
    life.reset();
    Group::dispose();
}

// The layer passes the `Display` that the constructor expects first. Raising it on every opening
// puts the new dialog in front.
Handle<Dialog> openDialog(const Kit& kit, Scope& owner, const DialogOptions& options) {
    return kit.raiseDialogLayer().add<Dialog>(kit, owner, options);
}

Handle<Dialog> msgbox(const Kit& kit, Scope& owner, MessageOptions options) {
    return kit.raiseDialogLayer().add<MessageBox>(kit, owner, std::move(options));
}

Handle<Dialog> yesNoBox(const Kit& kit, Scope& owner, YesNoOptions options) {
    return kit.raiseDialogLayer().add<YesNoBox>(kit, owner, std::move(options));
}

}  // namespace varnholt::ui
