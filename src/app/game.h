#pragma once

#include "app/foundation.h"

namespace varnholt {

class Level;
class Splash;
struct LevelContext;
struct RunOptions;

namespace ui {
class LoadingScreen;
}

/// The whole game on a platform: it starts up in three timed stages, enters the map scene, and
/// reports what goes wrong. The platform's loop, or a driver, moves it on.
class Game {
public:
    Game(Platform& platform, const RunOptions& options);
    ~Game();

    GameContext& context() { return foundation.context; }
    /// Null until the map scene is entered.
    LevelContext* level();

private:
    void loadData();
    void showLoadingScreen();
    void enterLevel();

    void applyLoggingRule();
    void reportFailure(const std::string& text);
    void noteLowMemory();

    Foundation foundation;
    Handle<Splash> splash;
    Handle<ui::LoadingScreen> loadingImage;
    std::unique_ptr<Level> mapScene;
    bool _profile;
    bool hasRecord = false;
    std::string lastFailure;
    Scope scope;
};

}  // namespace varnholt
