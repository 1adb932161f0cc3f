/*
 * Keeps a rewarded advert ready and pays the reward once it has been watched. init() waits until
 * the game is online and subscribes to the network's events, which then drive the loading: Unity
 * works down a list of placements, Vungle has a single one. isReady carries the result to
 * isAdAvailable() and play(). Finished adverts of both networks, and simulated ones, end in
 * completed(), which pays and starts the wait before the next reward.
 */
#include "utils/admanager.h"

#include "core/console.h"
#include "core/constants.h"
#include "core/gamestats.h"
#include "platform/services/services.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

struct Placement {
    const char* name;
    const char* label;
};

/// Best paid first.
constexpr std::array<Placement, 5> placements{{{"ZT_VeryHigh", "vh"},
                                               {"ZT_High", "h"},
                                               {"ZT_Medium", "m"},
                                               {"ZT_MediumLow", "ml"},
                                               {"ZT_Low", "l"}}};

constexpr Millis offlineRetry = 30s;
constexpr Millis loadRetry = 90s;

const char* toText(AdvertPhase phase) {
    constexpr std::array words{"init", "loaded", "failed", "completed"};
    return words[static_cast<std::size_t>(phase)];
}

}  // namespace

AdManager::AdManager(Services& services, GameStats& gameStats, const Console& console)
    : network(services.adverts), device(services.device), gameStats(gameStats), console(console),
      scope(services.scheduler) {}

void AdManager::init() {
    if (device._isSim || isStarted)
        return;
    if (!gameStats._gameOnline) {
        // A further call while offline replaces the waiting retry, so one timer runs at a time.
        startRetry.cancel();
        startRetry = scope.after(offlineRetry, [this] { init(); });
        return;
    }
    isStarted = true;
    if (device._isAmazon) {
        // Listening starts before init(), so an Init event raised during that call is not lost.
        scope.listen(network.events, [this](AdvertPhase phase) { onVungleEvent(phase); });
        network.init(std::string(settings::vungleApp));
    } else {
        scope.listen(network.events, [this](AdvertPhase phase) { onUnityEvent(phase); });
        network.setPersonalised(true);
        network.init(
            std::string(device._isIOS ? settings::unityGameIos : settings::unityGameGoogle));
    }
}

bool AdManager::isAdAvailable() const {
    if (const int seconds = coolDownLeft(); seconds > 0) {
        console.print(fmt::format("ad available in {}s", seconds));
        return false;
    }
    // init() does nothing under _isSim, so isReady stays false there and must not be required.
    return gameStats._gameOnline && (device._isSim || isReady) &&
           gameStats.adsShown_Today < _maxAdsPerDay;
}

void AdManager::play() {
    if (device._isSim)
        return completed();
    const bool canShow = gameStats._gameOnline && isReady;
    if (canShow && device._isAmazon) {
        console.print("playing Vungle ad");
        network.show(std::string(settings::vunglePlacement), gameStats.sound);
    } else if (!canShow || !showUnityAdvert()) {
        // Reached when offline, when nothing is ready, or when no Unity placement turns out to be
        // loaded. The condition itself starts the Unity advert.
        unavailable.emit();
    }
}

void AdManager::completed() {
    // A second completion within the wait neither pays nor counts.
    if (coolDownLeft() > 0)
        return;
    if (reward)
        reward();
    lastReward = scope.now();
    ++gameStats.adsShown;
    ++gameStats.adsShown_Today;
}

int AdManager::coolDownLeft() const {
    // Part seconds are dropped, so after 2.9 s only 2 are taken off. The result falls below zero
    // once the wait is long over, hence the callers' tests for more than 0.
    return lastReward ? _timeBetweenAds - static_cast<int>((scope.now() - *lastReward) / 1s) : 0;
}

void AdManager::onUnityEvent(AdvertPhase phase) {
    console.print(fmt::format("Unity Ads: {}", toText(phase)));
    switch (phase) {
    case AdvertPhase::Init:
        network.setUserConsent(true);
        restartUnityLoading();
        break;
    case AdvertPhase::Loaded:
        setUnityReady(true);
        break;
    case AdvertPhase::Failed:
        // Has to run before the next load, because it names placements[slot - 1] as the one that
        // failed. With slot at 2 it reports ZT_High; loadNextSlot() then asks for ZT_Medium and
        // leaves slot at 3.
        setUnityReady(false);
        if (slot < placements.size())
            loadNextSlot();
        else
            scope.after(loadRetry, [this] { restartUnityLoading(); });
        break;
    case AdvertPhase::Completed:
        completed();
        restartUnityLoading();
        break;
    }
}

void AdManager::restartUnityLoading() {
    slot = 0;
    setUnityReady(false);
    loadNextSlot();
}

// Needs slot below the number of placements. slot moves on before the load, so it counts from 1
// while one is under way.
void AdManager::loadNextSlot() {
    const char* name = placements[slot++].name;
    if (network.isLoaded(name)) {
        // No event will come for it.
        console.print(fmt::format("{} is ready", name));
        setUnityReady(true);
    } else {
        console.print(fmt::format("Unity Ads: loading {}", name));
        network.load(name);
    }
}

void AdManager::setUnityReady(bool isLoaded) {
    isReady = isLoaded;
    gameStats.noFill = !isLoaded;
    if (slot > 0)
        console.print(
            fmt::format("{} {}", placements[slot - 1].name, isLoaded ? "is loaded" : "failed"));

    std::string status = "Unity Ads:";
    for (std::size_t i = 0; i < placements.size(); ++i)
        status += fmt::format(" {}={}", placements[i].label, isLoaded && i + 1 == slot);
    console.print(status);
}

bool AdManager::showUnityAdvert() {
    // Asks the network afresh instead of going by slot, so the best paid placement that is loaded
    // is shown.
    for (const Placement& placement : placements) {
        if (network.isLoaded(placement.name)) {
            console.print(fmt::format("Unity Ads: playing {}", placement.name));
            network.show(placement.name, true);
            return true;
        }
    }
    return false;
}

void AdManager::onVungleEvent(AdvertPhase phase) {
    console.print(fmt::format("Vungle: {}", toText(phase)));
    const auto load = [this] { network.load(std::string(settings::vunglePlacement)); };
    switch (phase) {
    case AdvertPhase::Init:
        load();
        network.setUserConsent(true);
        break;
    case AdvertPhase::Loaded:
        isReady = true;
        break;
    case AdvertPhase::Failed:
        isReady = false;
        // With no lower placement to fall back on, the same one is tried again after the wait.
        scope.after(loadRetry, load);
        break;
    case AdvertPhase::Completed:
        completed();
        load();
        break;
    }
}

}  // namespace varnholt
