#pragma once

#include "core/server/rows.h"
#include "platform/time/scope.h"

namespace varnholt {

class Console;
class DataServer;
class SignInService;
struct GameStats;
struct Services;

/// The player's sign-in with one provider, which ties a city to the player across devices.
class Account {
public:
    using Connected = std::function<void(bool isSignedIn)>;
    using CityFound = std::function<void(const AccountCityRow&)>;

    Account(Provider provider, Services& services, GameStats& gameStats, DataServer& dataServer,
            const Console& console);

    /// Google in the Google Play and iOS builds, Apple in the iOS build only.
    bool isAvailable() const { return isOffered; }
    bool isLoggedIn() const;

    /// `onConnected` may be empty. It is called at once when the player is signed in already.
    void connect(Connected onConnected);
    /// Tell the server afterwards, with `DataServer::syncAccount`.
    void disconnect();

    /// Signs in and links the own city to the account. When the account has another city of level
    /// 10 or more, `onCityFound` is to ask the player whether to switch to it.
    void checkAndLoadASavedCity(Connected onConnected, CityFound onCityFound);

private:
    Provider provider;
    bool isOffered;
    SignInService& service;
    GameStats& gameStats;
    DataServer& dataServer;
    const Console& console;
    bool wasSignInStarted = false;
    Scope scope;
};

}  // namespace varnholt
