/*
 * Shows a keypad dialog in which each digit, by touch or keyboard, goes through `enter` and
 * `show`, so that the stored value and the text on display change together. Digits are appended on
 * the right and the result is held to `options.max`. Confirming closes the dialog and hands the
 * value to `onDone`; closing it in another way leaves `onDone` uncalled.
 */
#include "utils/ui/calculator.h"

#include "platform/display/display.h"
#include "utils/helpers.h"
#include "utils/ui/panels.h"

namespace varnholt::ui {

namespace {

constexpr double keySide = 60;
constexpr double keyPitch = 80;
constexpr double firstRowY = -70;
constexpr Colour keyColour = _uiColour3;

class Calculator : public Dialog {
public:
    Calculator(Display& display, const Kit& kit, Scope& owner, CalculatorOptions given)
        : Dialog(display, kit, owner,
                 {.size = {280, 450}, .offset = {0, 20}, .fadeIn = 150ms, .closesOutside = true}),
          options(std::move(given)) {
        // As wide as the three columns of keys: 2 * 80 + 60 = 220.
        constexpr Vec2 fieldSize{2 * keyPitch + keySide, 50};
        constexpr double fieldY = firstRowY - 75;
        addPanel(*this, fieldSize, {0, fieldY}, 1, 8);
        shown = kit.addLabel(*this, {fieldSize.x / 2 - 14, fieldY}, "", 26, _uiColour1,
                             {.width = fieldSize.x - 28, .align = Align::Right});
        show(0);

        for (int place = 0; place < 10; ++place) {
            // Places 0 to 8 give 1 to 9 and place 9 gives 0; place 10 stays empty and 11 holds the
            // confirm key.
            const int digit = (place + 1) % 10;
            const auto key = addKey(place, [this, digit] { enter(digit); });
            kit.addLabel(*this, key->position(), std::to_string(digit), 26, _uiColour1);
        }
        const auto done = addKey(11, [this] { confirm(); });
        kit.getImage(*this, "yes1", done->position())->setScale(0.2);

        scope().listen(display.input().keyed, [this](const KeyEvent& key) { handleKey(key); });
    }

private:
    /// `place` counts from 0, three to a row.
    Handle<Rect> addKey(int place, Action action) {
        const int row = place / 3;
        const Vec2 centre{(place % 3 - 1) * keyPitch, firstRowY + row * keyPitch};
        const auto key = addRect(centre, {keySide, keySide}, keyColour, 8);
        whenTouchEnds(*key, whileOpen([key = key.get(), action = std::move(action)] {
            // A quick second tap starts its flash from the plain colour, not from a half-lit one.
            key->cancelTransitions();
            key->fill = keyColour;
            key->to({.time = 150ms, .fill = Colour::grey(0.4), .easing = easing::continuousLoop});
            action();
        }));
        return key;
    }

    void handleKey(const KeyEvent& key) {
        if (key.isDown || !isOpen())
            return;
        const std::string& name = key.keyName;
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            enter(name[0] - '0');
        else if (name == "backspace")
            show(value / 10);
        else if (name == "enter")
            confirm();
        else if (name == "escape" || name == "back")
            remove();
    }

    void enter(int digit) {
        // Compared before it is multiplied, so that it cannot overflow.
        const bool isTooMuch = digit > options.max || value > (options.max - digit) / 10;
        show(isTooMuch ? std::max<std::int64_t>(options.max, 0) : value * 10 + digit);
    }

    void show(std::int64_t next) {
        value = next;
        const std::string digits = comma_value(static_cast<double>(value));
        // Zero goes without the "m": "$0", but "$12m".
        shown->setText(options.isMillions ? "$" + digits + (value > 0 ? "m" : "") : digits);
    }

    void confirm() {
        close({}, 250ms);
        // Taking the handler out before the call means that it runs at most once.
        if (const auto handler = std::exchange(options.onDone, nullptr))
            handler(value);
    }

    CalculatorOptions options;
    std::int64_t value = 0;
    Handle<Text> shown;
};

}  // namespace

Handle<Dialog> calculator(const Kit& kit, Scope& owner, CalculatorOptions options) {
    return kit.raiseDialogLayer().add<Calculator>(kit, owner, std::move(options));
}

}  // namespace varnholt::ui
