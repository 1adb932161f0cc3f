#pragma once

#include "app/foundation.h"

namespace varnholt {

class Splash;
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
    bool hasRecord = false;
    std::string lastFailure;
    Scope scope;
};

}  // namespace varnholt
