#pragma once

#include "utils/ui/dialog.h"

namespace varnholt::ui {

struct TextEntryOptions {
    std::string title;
    std::string button;
    std::string initialText;
    /// Gets the cleaned text, or the empty text when the player taps the entry away. Escape closes
    /// it without a call.
    std::function<void(const std::string&)> onDone;
    /// It can only be left by confirming.
    bool locked = false;
};

/// Asks for one line of text.
Handle<Dialog> textentry(const Kit& kit, Scope& owner, TextEntryOptions options);

/// The first 30 characters of the basic plane, without line breaks and "&", in lower case.
std::string cleanEntry(std::string_view typed);

}  // namespace varnholt::ui
