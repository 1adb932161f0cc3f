#pragma once

#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace varnholt {

namespace ui {
class Button;
class Kit;
}  // namespace ui

struct SpeechOptions {
    std::string text;
    /// Leaves room under the text for `addButton`.
    bool hasButton = false;
    /// A touch has ended anywhere but on a button. The speech stays until it is removed.
    Action onTouched;
};

/// The advisor speaks from a scroll in the lower left of a locked screen, which leaves the middle
/// of the map in sight. Its origin is the screen's bottom left corner.
class Speech : public Group {
public:
    /// The close cross and the like appear when there has been time to read.
    static constexpr Millis readingTime = 1500ms;

    Speech(Display& display, const ui::Kit& kit, SpeechOptions options);

    Handle<ui::Button> addButton(std::string label, Action onRelease);

private:
    const ui::Kit& kit;
    Handle<Group> scroll;
};

}  // namespace varnholt
