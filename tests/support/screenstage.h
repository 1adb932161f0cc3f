#pragma once

#include "app/foundation.h"
#include "support/stage.h"

namespace varnholt::test {

/// A Stage with everything below the city loaded, in English and with a new record: all that a
/// widget or an overlay needs.
class ScreenStage : public Stage {
public:
    explicit ScreenStage(int pixelWidth = 960, int pixelHeight = 540);

    Foundation foundation{platform, Console(), false};
    GameContext& game = foundation.context;
    const ui::Kit& kit = game.kit;
    /// An owner for dialogs and listeners.
    Scope scope{display.scheduler()};

    /// Taps the topmost visible text that equals `text`, and waits out a button's release guard.
    /// Throws when there is none.
    void press(std::string_view text);
    /// Presses and releases a key.
    void key(const std::string& name);
};

/// The topmost visible text in `node` that equals `text`.
Handle<Text> findText(Node& node, std::string_view text);

}  // namespace varnholt::test
