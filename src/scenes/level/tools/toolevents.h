#pragma once

#include "platform/events.h"

#include <string>

namespace varnholt {

/// What the tools ask of the rest of the map scene.
struct ToolEvents {
    /// During the first-load tutorial a tool or a placement has ended: show `tutorialStep` now.
    Signal<> showTutorialStep;
    /// The bubble's play button, with the id of the mini-game's building.
    Signal<const std::string&> launchMiniGame;
    /// Land was unlocked for an advert, which is to be played now.
    Signal<> playRewardedAdvert;
};

}  // namespace varnholt
