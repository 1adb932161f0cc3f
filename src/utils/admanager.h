#pragma once

#include "platform/services/advertnetwork.h"

#include <optional>

namespace varnholt {

class Console;
class Device;
struct GameStats;
struct Services;

/// Rewarded adverts: keeps one loaded, plays it and reports its reward. The Google Play and iOS
/// builds use Unity Ads, the Amazon build Vungle; the desktop build rewards without an advert.
class AdManager {
public:
    AdManager(Services& services, GameStats& gameStats, const Console& console);

    /// Starts the network, once, as soon as the device is online.
    void init();
    /// `onReward` is called for each advert watched, before the day's count grows.
    void setCallback(Action onReward) { reward = std::move(onReward); }

    bool isAdAvailable() const;
    /// Raises `unavailable` when no advert can be shown.
    void play();

    Signal<> unavailable;

private:
    void completed();
    /// Whole seconds until the next reward may be had.
    int coolDownLeft() const;

    void onUnityEvent(AdvertPhase phase);
    void restartUnityLoading();
    void loadNextSlot();
    void setUnityReady(bool isLoaded);
    bool showUnityAdvert();

    void onVungleEvent(AdvertPhase phase);

    AdvertNetwork& network;
    const Device& device;
    GameStats& gameStats;
    const Console& console;
    Action reward;
    bool isStarted = false;
    bool isReady = false;
    /// The Unity placement that is loaded or being loaded, from 1; 0 before the first.
    std::size_t slot = 0;
    std::optional<Millis> lastReward;
    Task startRetry;
    Scope scope;
};

}  // namespace varnholt
