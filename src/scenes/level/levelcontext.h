#pragma once

#include "scenes/citycontext.h"
#include "scenes/level/interaction.h"

namespace varnholt {

class Adverts;
class Camera;
class Hud;
class Keys;
class MainLoop;
class MessageBar;
class PlayStart;
class Suggestions;
class Tools;
class Tutorial;
class Visits;
struct ScreenLayers;

/// What the parts of the map scene are handed, so that they find one another. Level owns them all.
/// A part's constructor may use only the parts that Level declares before it.
struct LevelContext : CityContext {
    Interaction& interaction;
    ScreenLayers& layers;
    Camera& camera;
    MessageBar& messageBar;
    Hud& hud;
    Tools& tools;
    Tutorial& tutorial;
    Suggestions& suggestions;
    Adverts& adverts;
    Visits& visits;
    PlayStart& playStart;
    MainLoop& mainLoop;
    Keys& keys;

    /// The own city is shown, and no pop-up or map swap holds the frame work.
    bool isPlayActive() const;
    /// Play is active, with no overlay up and no tool in hand.
    bool isPlayerFree() const;
};

}  // namespace varnholt
