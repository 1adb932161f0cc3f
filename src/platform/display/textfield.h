#pragma once

#include "platform/display/group.h"

namespace varnholt {

/// One line of editable text in a white box, centred on (x, y).
class TextField : public Group {
public:
    TextField(Display& display, Vec2 position, Vec2 size, const TextStyle& style);

    const std::string& text() const { return content; }
    void setText(std::string text);
    void selectAll();
    /// Takes the keyboard until it is removed or another field does.
    void focus();

    /// Enter, and Escape.
    Signal<> submitted;
    Signal<> escaped;

private:
    friend class Input;

    void handleKey(const KeyEvent& key);
    bool handleTouch(const TouchEvent& event);
    void type(std::string_view typed);
    /// What an input method is still putting together.
    void compose(std::string_view unfinished);
    void moveCaret(std::size_t to, bool keepsAnchor);
    void refresh();

    std::string content;
    std::string composition;
    /// Byte offsets; what lies between the two is selected.
    std::size_t caret = 0;
    std::size_t anchor = 0;
    double innerWidth;
    Handle<Group> line;
    Handle<Rect> selection;
    Handle<Text> label;
    Handle<Rect> cursor;
};

}  // namespace varnholt
