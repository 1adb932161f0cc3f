/*
 * Asks for one line of text in a dialog and hands it to `onDone`. The button and the field's
 * submit event both give the cleaned entry, while a dismissal or a tap on the panel gives the
 * empty text. These paths meet in finish, which answers at most once. Escape only removes the box
 * and gives no answer.
 */
#include "utils/ui/textentry.h"

#include "platform/display/textfield.h"
#include "platform/services/utf8.h"
#include "utils/ui/panels.h"

namespace varnholt::ui {

namespace {

constexpr std::size_t maxCharacters = 30;

class TextEntry : public Dialog {
public:
    TextEntry(Display& display, const Kit& kit, Scope& owner, TextEntryOptions options)
        : Dialog(display, kit, owner,
                 {.size = {500, 200},
                  .offset = {0, -140},  // Clear of an on-screen keyboard.
                  .title = options.title,
                  .titleSize = 20,
                  .titleWidth = 600,
                  .cornerRadius = 15,
                  .lockAlpha = options.locked ? 0.5 : 0.3,
                  .fadeIn = 0ms,
                  .closesOutside = !options.locked,
                  .onDismiss = [this] { finish(""); }}),
          onDone(std::move(options.onDone)) {
        field = add<TextField>(Vec2{}, Vec2{400, 32},
                               TextStyle{.size = 18, .colour = Colour::grey(0.4)});
        field->setText(std::move(options.initialText));
        // With all of it selected, typing replaces the initial text.
        field->selectAll();
        field->focus();

        const Action confirm = whileOpen([this] { finish(cleanEntry(field->text())); });
        newButton(kit, *this,
                  {.position = {0, panel->height / 2},
                   .size = {200, 42},
                   .text = std::move(options.button),
                   .onRelease = confirm});
        scope().listen(field->submitted, confirm);
        if (options.locked) {
            // It stays where every dialog has it, and like the lock it lets nothing through.
            cross->onTouch([](const TouchEvent&) { return true; });
        } else {
            scope().listen(field->escaped, [this] { remove(); });
            whenTapped(*panel, whileOpen([this] { finish(""); }));
            // Keeps a tap on the field from reaching the panel, where it would cancel the entry.
            field->onTap([](const TouchEvent&) { return true; });
        }
    }

private:
    void finish(const std::string& text) {
        remove();
        // The handler is moved to a local first, so a second call finds none. The box has been
        // removed by then, and the handler can open another.
        if (const auto handler = std::exchange(onDone, nullptr))
            handler(text);
    }

    std::function<void(const std::string&)> onDone;
    Handle<TextField> field;
};

}  // namespace

// Characters above 0xFFFF, such as most emoji, go before the cut and do not count towards the 30.
// Line breaks and "&" go after it and do count: 31 characters that begin with "&" come out as 29.
// The result can be empty, which a handler cannot tell from a cancelled entry.
std::string cleanEntry(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    std::erase_if(characters, [](char32_t character) { return character > 0xFFFF; });
    characters = characters.substr(0, maxCharacters);
    std::erase_if(characters, [](char32_t c) { return c == '\n' || c == '\r' || c == '&'; });
    return utf8::lower(utf8::encode(characters));
}

Handle<Dialog> textentry(const Kit& kit, Scope& owner, TextEntryOptions options) {
    return kit.raiseDialogLayer().add<TextEntry>(kit, owner, std::move(options));
}

}  // namespace varnholt::ui
