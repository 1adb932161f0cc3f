#pragma once

#include "utils/ui/kit.h"

namespace varnholt {

struct GameOverOptions {
    double buttonFontSize = 14;
    /// Each is called once the panel has faded out. The close cross does what CLOSE does.
    Action onPlay;
    Action onClose;
};

/// The panel with which both mini-games end, in the middle of the screen and hidden at first. A
/// game adds its own lines to it. It is not modal: only its controls take touches.
class GameOverPanel : public Group {
public:
    GameOverPanel(Display& display, const ui::Kit& kit, const GameOverOptions& options);

    /// Does nothing while it shows, or fades out.
    void show(Millis fadeTime);

private:
    enum class State { Hidden, Shown, Leaving };

    Action leavingFor(Action choice);

    State state = State::Hidden;
};

}  // namespace varnholt
