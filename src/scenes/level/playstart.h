#pragma once

#include "platform/display/fwd.h"
#include "platform/time/scope.h"

#include <string>

namespace varnholt {

struct LevelContext;
namespace ui {
class LoadingBar;
}

/// The way from a covered screen into play: at the start of the game, and after every change of
/// map.
class PlayStart {
public:
    /// Waits for the record, and then loads the own city behind `loadingScreen`.
    PlayStart(LevelContext& level, Handle<Group> loadingScreen);

    /// Starts play on the map that has just been built and recalculated.
    void playGameNow();
    /// Replaces the message of the start-up's loading screen, while that is up.
    void setLoadingText(std::string text) const;

    /// What covers the screen while the own city is loaded, reset or switched. Without it,
    /// `playGameNow` is the start or the end of a visit.
    Handle<Group> loadingImage;

private:
    void waitForRecord();
    void showProgress(int step);
    void uncover();
    void changeCity();
    void zoomIn();
    void handOver();

    LevelContext& level;
    Handle<ui::LoadingBar> loadingBar;
    Scope scope;
};

}  // namespace varnholt
