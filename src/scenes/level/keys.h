#pragma once

#include "platform/display/touch.h"
#include "platform/time/scope.h"

#include <set>
#include <string>

namespace varnholt {

struct LevelContext;

/// The map scene's keys: escape is back, space takes a screenshot, up and down zoom.
class Keys {
public:
    explicit Keys(LevelContext& level);

    /// Off while a mini-game has the keys.
    bool isListening = true;

private:
    void onKeyEvent(const KeyEvent& event);
    void goBack();
    void askToQuit();

    LevelContext& level;
    /// A key acts when it comes up, and only if the scene saw it go down.
    std::set<std::string> held;
    Scope scope;
};

}  // namespace varnholt
