#pragma once

#include "platform/time/scope.h"
#include "scenes/level/loop/incomesweep.h"

namespace varnholt {

/// What goes on by itself: the income sweep in every frame, and a tick in every second of the wall
/// clock, which moves the game clock, trades, and rewards and advises a player who is free.
class MainLoop {
public:
    explicit MainLoop(LevelContext& level);

    /// The player is there: the screen stays lit for another ten minutes.
    void keepAwake();
    /// Lets it rain one time in ten, and looks again every two minutes from now on.
    void checkForRain();

    /// Free ticks until the advisor looks at the city again.
    int advisorCooldown = 0;

private:
    void onGameFrame();
    void tick();
    bool trade();
    void tickWhileFree();
    void checkLevel();
    void payGoal();
    void showRatePrompt();
    void advise();
    void checkDailyEvents();

    LevelContext& level;
    IncomeSweep incomeSweep;
    Millis lastFrame;
    std::int64_t lastSecond;
    int idleSeconds = 0;
    int tradeTicks = 0;
    int advisorChecks = 0;
    Task rateTimer;
    Task rainCheck;
    Scope scope;
};

}  // namespace varnholt
