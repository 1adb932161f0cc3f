/*
 * Edits one line of UTF-8 text by keyboard, touch and input method. Keys, touches and typed text
 * change the content, the caret or the anchor and end in refresh(), which lays out the label again
 * and places cursor, selection and scroll. An unfinished composition is kept apart from the
 * content and is only shown in the label.
 */
#include "platform/display/textfield.h"

#include "platform/display/display.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr double padding = 8;
constexpr std::size_t mostBytes = 1024;

bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

std::size_t characterBefore(const std::string& text, std::size_t offset) {
    while (offset > 0 && continuesCharacter(text[--offset])) {
    }
    return offset;
}

// Offsets are bytes, so a step must pass all of a character: in "é", the bytes c3 a9, it goes from
// 0 to 2. At the end it reads the terminating null, which stops the loop.
std::size_t characterAfter(const std::string& text, std::size_t offset) {
    while (offset < text.size() && continuesCharacter(text[++offset])) {
    }
    return offset;
}

}  // namespace

TextField::TextField(Display& display, Vec2 position, Vec2 size, const TextStyle& style)
    : Group(display), innerWidth(size.x - 2 * padding) {
    setPosition(position);
    addRect({}, size, Colour::grey(1), 4)->setStroke(1, Colour::grey(0.6));
    const Handle<Group> window = addGroup({-innerWidth / 2, 0});
    // Two units wider on both sides, so that the cursor is not cut off at either end of the line.
    window->setClip(Box{-2, -size.y / 2, innerWidth + 4, size.y});
    line = window->addGroup();
    selection = line->addRect({}, {0, size.y - 8}, {0.72, 0.83, 0.96});
    label = line->addText("", {}, style);
    cursor = line->addRect({}, {1.5, size.y - 10}, style.colour);
    selection->anchorX = label->anchorX = 0;

    cursor->isVisible = false;
    scope().every(500ms, [this] {
        cursor->isVisible =
            !cursor->isVisible && this->display().input().focusedField().get() == this;
    });
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onTap([](const TouchEvent&) { return true; });
}

void TextField::setText(std::string text) {
    content = std::move(text);
    moveCaret(content.size(), false);
}

void TextField::selectAll() {
    anchor = 0;
    moveCaret(content.size(), true);
}

void TextField::focus() {
    display().input().focusField(this);
}

void TextField::handleKey(const KeyEvent& key) {
    const std::string& name = key.keyName;
    // While a composition is open its keys belong to the input method; backspace here would delete
    // finished text instead.
    if (!composition.empty())
        return;
    // These two end the entry, so they wait for the release, which would else reach the scene.
    if (!key.isDown && (name == "enter" || name == "escape"))
        (name == "enter" ? submitted : escaped).emit();
    if (!key.isDown)
        return;

    if (name == "backspace" || name == "delete") {
        // With nothing selected, the neighbouring character is selected first, and type("") then
        // deletes it. At either end of the text the selection stays empty and nothing changes.
        if (caret == anchor)
            anchor =
                name == "delete" ? characterAfter(content, caret) : characterBefore(content, caret);
        type("");
    } else if (name == "left") {
        moveCaret(characterBefore(content, caret), key.withShift);
    } else if (name == "right") {
        moveCaret(characterAfter(content, caret), key.withShift);
    } else if (name == "home" || name == "end") {
        moveCaret(name == "home" ? 0 : content.size(), key.withShift);
    } else if (name == "a" && key.withControl) {
        selectAll();
    }
}

bool TextField::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        focus();
        display().input().setFocus(this, event.id);
    }
    // During a composition the label holds more than the content, so its offsets would not fit.
    // The first touch sets caret and anchor; moves shift only the caret, which selects.
    if (composition.empty() && !event.isOver())
        moveCaret(label->offsetAt(line->contentToLocal(event.position()).x),
                  event.phase == TouchPhase::Moved);
    return true;
}

// Replaces the selection: in "hello" with anchor 1 and caret 4, typing "a" gives "hao" with the
// caret at 2. Control characters such as line breaks are dropped, and input that would exceed the
// limit is refused whole, so no character is cut in two.
void TextField::type(std::string_view typed) {
    std::string clean(typed);
    std::erase_if(clean, [](unsigned char byte) { return byte < ' '; });
    const std::size_t from = std::min(caret, anchor);
    const std::size_t selected = std::max(caret, anchor) - from;
    if (content.size() - selected + clean.size() > mostBytes)
        return;
    content.replace(from, selected, clean);
    composition.clear();
    moveCaret(from + clean.size(), false);
}

void TextField::compose(std::string_view unfinished) {
    if (!unfinished.empty())
        type("");
    // Set after type(""), which deletes the selection but also clears the composition.
    composition = unfinished;
    refresh();
}

void TextField::moveCaret(std::size_t to, bool keepsAnchor) {
    caret = std::min(to, content.size());
    if (!keepsAnchor)
        anchor = caret;
    refresh();
}

void TextField::refresh() {
    label->setText(std::string(content).insert(caret, composition));
    // An unfinished composition is marked like a selection.
    const double from = label->caretPosition(anchor);
    cursor->x = label->caretPosition(caret + composition.size());
    cursor->isVisible = true;
    selection->x = std::min(from, cursor->x);
    selection->width = std::abs(cursor->x - from);
    // Scrolls just far enough to keep the cursor within the inner width: with a width of 100 and
    // the cursor at 130, the line moves to -30; back at 10, it moves to -10.
    line->x = std::min(std::clamp(line->x, -cursor->x, innerWidth - cursor->x), 0.0);
}

}  // namespace varnholt
