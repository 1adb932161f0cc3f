#pragma once

#include "city/model/city.h"
#include "city/model/mapsaver.h"
#include "city/view/cityview.h"
#include "scenes/level/camera.h"
#include "scenes/level/guide/suggestions.h"
#include "scenes/level/guide/tutorial.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/hud/messagebar.h"
#include "scenes/level/keys.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/loop/mainloop.h"
#include "scenes/level/online/visits.h"
#include "scenes/level/overlayresults.h"
#include "scenes/level/playstart.h"
#include "scenes/level/rewards/adverts.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/tools.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

/// The map scene, in which the whole game is played. It only owns its parts and wires them
/// together; see docs/scene.md.
class Level final : private MapScene {
public:
    /// `loadingScreen` stays up until the own city is ready.
    Level(const GameContext& game, Handle<Group> loadingScreen);
    ~Level();

    LevelContext context;

private:
    void addMessage(const std::string& text, Millis time) override;
    void animateResourcesIcon(Currency kind, double count) override;
    Handle<Image> setScreenCapture() override;
    void removeScreenCapture() override;
    void setEyeTool() override;
    void visitCity(const CityRow& row) override { visits.visitCity(row); }
    Scope& sceneScope() override { return scope; }

    void connectParts();

    // The constructor of each may use those above it.
    Scope scope;
    Interaction interaction;
    City city;
    MapSaver mapSaver;
    CityView cityView;
    ScreenLayers layers;
    AmbientLife ambientLife;
    Camera camera;
    MessageBar messageBar;
    Hud hud;
    Tools tools;
    Tutorial tutorial;
    Suggestions suggestions;
    Adverts adverts;
    Visits visits;
    MainLoop mainLoop;
    OverlayResults overlayResults;
    Keys keys;
    PlayStart playStart;
};

}  // namespace varnholt
