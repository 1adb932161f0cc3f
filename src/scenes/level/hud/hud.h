#pragma once

#include "platform/time/scope.h"
#include "scenes/citycontext.h"
#include "scenes/level/hud/bottombar.h"
#include "scenes/level/hud/topbar.h"

namespace varnholt {

struct LevelContext;

/// The heads-up display: its two bars, and the rules that all their buttons share.
class Hud {
public:
    explicit Hud(LevelContext& level);

    /// The own city is shown, no tool is in hand, and no overlay has just closed.
    bool canUseHud() const;
    /// The first step of every action: clears the map of its pop-ups and closes the columns.
    void prepareHudAction();
    void closeHudMenus();
    /// Whether `canUseHud` and the tutorial allow an ordinary action; prepares it if so.
    bool beginAction();

    /// Brings all that both bars show up to date, after a record was loaded or reset.
    void showRecord();

    /// Fades both bars; a time of 0 sets them at once.
    void fadeBars(double alpha, Millis time = 150ms, Millis delay = {});
    /// Slides both bars off the screen, and leaves a cross that brings them back.
    void hideBars();

    /// Flies up to 25 coins or ingots from the middle of the screen to their counter.
    void animateResourcesIcon(Currency kind, double count);

    /// Cleared for a moment after an overlay closes.
    bool isReady = true;
    const Handle<BottomBar> uiBottomButtons;
    const Handle<TopBar> uiTopButtons;

    /// The player has hidden the bars (true), or has them back.
    Signal<bool> hidden;

private:
    void restoreBars();
    void applyScreenLayout();
    Vec2 crossPosition() const;

    LevelContext& level;
    Handle<Image> restoreCross;
    Scope sliding;
    Scope scope;
};

}  // namespace varnholt
