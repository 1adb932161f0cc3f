/*
 * Drives the level from one frame callback and a few timers. A frame measures its own length, runs
 * a tick when the wall clock shows another second, and moves the income sweep on. A tick narrows
 * step by step: the game clock advances in any case, trade needs active play, and level, goals and
 * advice need a player who is free. The order matters, since a trade that falls short ends the
 * tick and a level-up can do so too. Daily events and rain run on timers that renew themselves.
 */
#include "scenes/level/loop/mainloop.h"

#include "city/model/city.h"
#include "city/model/goals.h"
#include "city/view/fireworks.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "platform/platform.h"
#include "scenes/level/guide/suggestions.h"
#include "scenes/level/hud/freegoldbutton.h"
#include "scenes/level/hud/hud.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/loop/advice.h"
#include "scenes/level/loop/gauges.h"
#include "scenes/level/loop/goalrewards.h"
#include "scenes/level/loop/trade.h"
#include "scenes/level/rewards/dailybonus.h"
#include "scenes/level/rewards/levelup.h"
#include "scenes/level/screenlayers.h"
#include "utils/helpers.h"
#include "utils/ui/kit.h"
#include "utils/ui/progressring.h"
#include "utils/ui/scenemanager.h"
#include "utils/ui/support.h"
#include "vehicles/ambientlife.h"

namespace varnholt {

namespace {

constexpr int secondsUntilSleep = 600;
constexpr int ticksBetweenTrades = 300;
constexpr int secondsBetweenGoals = 5;
constexpr int ticksBetweenAdvice = 120;
constexpr int looksBetweenHappinessReports = 10;
constexpr int firstLevelToAskForRating = 16;

}  // namespace

MainLoop::MainLoop(LevelContext& level)
    : level(level), incomeSweep(level), lastFrame(level.services.scheduler.now()),
      lastSecond(level.services.clock.epochSeconds()), scope(level.services.scheduler) {
    scope.onFrame([this] { onGameFrame(); });
    scope.after(10s, [this] { checkDailyEvents(); });
}

void MainLoop::keepAwake() {
    // Sleep is allowed when the count reaches the limit, so below it there is nothing to take
    // back. The count runs on past the limit, hence >= and not ==.
    if (std::exchange(idleSeconds, 0) >= secondsUntilSleep)
        level.platform.allowSleep(false);
}

void MainLoop::onGameFrame() {
    GameStats& gameStats = level.gameStats;
    // exchange hands back the previous frame's time while storing this one's. The lower bound of 1
    // ms below avoids a division by zero; a frame of 50 ms reads as 20.
    const Millis elapsed = scope.now() - std::exchange(lastFrame, scope.now());
    // The hair's breadth keeps an exact thirtieth of a second from reading as 29.
    gameStats.avgFPS = std::floor(1000 / std::max(elapsed.count(), 1.0) + 1e-6);

    // Any other second counts, so that play goes on when the device's clock is set back.
    if (const std::int64_t second = level.services.clock.epochSeconds();
        std::exchange(lastSecond, second) != second)
        tick();
    if (level.isPlayActive() && gameStats.canCollectIncome && !gameStats.saving)
        incomeSweep.step();
}

void MainLoop::tick() {
    level.gameStats.gameTime += 1;
    level.gameStats.timePlayed += 1;
    // Equality holds in a single tick of an idle spell, so the platform is told once.
    if (++idleSeconds == secondsUntilSleep)
        level.platform.allowSleep(true);
    level.hud.uiBottomButtons->freeGoldButton->offer();
    if (!level.isPlayActive())
        return;

    level.hud.uiBottomButtons->updateWarehouseBadge();
    // A trade that the money fell short of is not settled again at the next tick, which would
    // pay its sales and charge its other purchases twice.
    if (tradeTicks++ % ticksBetweenTrades == 0 && !trade())
        return;
    level.hud.uiTopButtons->showCounters();
    if (level.isPlayerFree())
        tickWhileFree();
}

/// False when the money fell short: the purchase is cancelled and the city recalculated.
bool MainLoop::trade() {
    const TradeOutcome outcome = settleTrade(level.gameStats);
    const auto report = [this](const std::string& what, double sum) {
        level.messageBar.addMessage(what + " $" + comma_value(sum), 2s);
    };
    if (outcome.sold > 0) {
        report(level.kit.translate("resources sold:"), outcome.sold);
        recalculateAchievements(level.city);
    }
    // The outcome is captured by copy, as this function has returned long before the message
    // comes. The delay equals the time given to the sales message.
    if (outcome.purchased > 0)
        scope.after(2s, [this, report, outcome] {
            report(level.kit.translate("resources purchased:"), outcome.purchased);
        });
    if (outcome.isShort)
        level.city.reCalculateStats();
    return !outcome.isShort;
}

void MainLoop::tickWhileFree() {
    checkLevel();
    if (updateDemand(level.gameStats))
        level.hud.uiTopButtons->showDemand();
    // Nothing is announced behind the level-up's back.
    if (!level.isPlayerFree())
        return;
    // This tests the wall clock, not a counter. A multiple of five that passes while the player is
    // busy, or within a long frame, is not made up for, and the reward waits for a later one.
    if (lastSecond % secondsBetweenGoals == 0)
        payGoal();
    level.suggestions.updateSuggestions();
    level.dataServer.testConnection();
    level.hud.uiBottomButtons->updateLeaderboardButton();
    advise();
}

void MainLoop::checkLevel() {
    GameStats& gameStats = level.gameStats;
    Hud& hud = level.hud;
    if (isLevelUpDue(gameStats)) {
        // One level per check, however much xp there is; a surplus raises the next level at a
        // later free tick.
        ++gameStats.level;
        hud.uiTopButtons->xpRing->goToEnd();
        hud.uiTopButtons->showLevel();
        hud.uiBottomButtons->showButtons();
        if (!gameStats.firstLoad)
            hud.uiBottomButtons->updateNewBuildingsBadge();
        showLevelUpReward(level);
    } else if (gameStats.xp != gameStats.xp_lastFrame.value_or(0)) {
        // Not stored on a level-up, so the xp that brought it still counts as new at a later check
        // and moves the ring to its place in the new level.
        gameStats.xp_lastFrame = gameStats.xp;
        hud.uiTopButtons->xpRing->goTo(levelProgress(gameStats), 1s);
    }
}

void MainLoop::payGoal() {
    const auto reward = payNextGoal(level.gameStats, level.goals, level.language);
    if (!reward)
        return;
    level.messageBar.addMessage(reward->message, 6s);
    level.hud.animateResourcesIcon(Currency::Money, static_cast<double>(reward->money));
    level.hud.animateResourcesIcon(Currency::Gold, static_cast<double>(reward->gold));
    addFireworks(*level.layers.popupDisplayGroup, 5, level.gameStats, level.sfx,
                 level.services.random);
    if (reward->wasLastAchievement)
        scope.after(1s, [this] { recalculateAchievements(level.city); });
    if (level.gameStats.level >= firstLevelToAskForRating) {
        // Another reward within the ten seconds restarts the wait, so at most one prompt is
        // pending.
        rateTimer.cancel();
        rateTimer = scope.after(10s, [this] { showRatePrompt(); });
    }
}

/// A player who is busy is asked after the next reward instead.
void MainLoop::showRatePrompt() {
    if (!level.gameStats.appRated && level.isPlayerFree() && !level.kit.hasDialog())
        rateAppBox(level, scope);
}

void MainLoop::advise() {
    const GameStats& gameStats = level.gameStats;
    // Counts down even while the advisor is switched off. After 120 is set, 120 free ticks pass
    // and the 121st looks again.
    if (advisorCooldown > 0) {
        --advisorCooldown;
        return;
    }
    if (gameStats.firstLoad || !gameStats.cityAdvisor)
        return;

    // Looks 0, 10, 20 and so on report happiness. The counter stands first in the condition so
    // that it moves on in an empty city too, where the ordinary advice is given instead.
    const bool reportsHappiness =
        advisorChecks++ % looksBetweenHappinessReports == 0 && gameStats.residential > 0;
    const Advice advice = reportsHappiness ? getHappinessReport(gameStats, level.language)
                                           : getAdvice(gameStats, level.language);
    level.messageBar.addMessage(advice.text, 5s, advice.icon);
    advisorCooldown = ticksBetweenAdvice;
}

void MainLoop::checkDailyEvents() {
    // Renewed first, so that the early return below does not end the chain.
    scope.after(30s, [this] { checkDailyEvents(); });
    if (level.gameStats.firstLoad)
        return;
    if (isDailyBonusDue(level.gameStats) && level.isPlayerFree() && level.scenes.canOverlay &&
        !level.kit.hasDialog())
        showDailyBonus(level);
    level.ambientLife.checkSeasonalPresent();
}

void MainLoop::checkForRain() {
    // A call from outside would otherwise start a second chain of checks beside the pending one.
    rainCheck.cancel();
    rainCheck = scope.after(2min, [this] { checkForRain(); });

    const GameStats& gameStats = level.gameStats;
    const bool isSkyShown = !gameStats.gridView && level.scenes.activeScene() != "citymap";
    // When the draw fails or the sky is hidden, the other branch clears the weather layer, but not
    // while a shower is still on.
    if (level.services.random.between(1, 10) == 5 && isSkyShown && !gameStats.firstLoad &&
        gameStats.weather)
        level.ambientLife.startRain();
    else if (!gameStats.raining)
        // What a shower left in the sky goes with the next dry check.
        level.layers.weatherDisplayGroup->to({.time = 150ms, .alpha = 0});
}

}  // namespace varnholt
