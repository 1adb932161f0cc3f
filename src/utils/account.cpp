/*
 * Signs the player in through Google or Apple and keeps the outcome as an id in the shared
 * GameStats, where "0" stands for signed out. checkAndLoadASavedCity() goes through connect()
 * first and, once there is an id, links the account on the server and asks for a city saved under
 * it. Whether someone is signed in is read from that id each time, so no second copy has to be
 * kept in step.
 */
#include "utils/account.h"

#include "core/console.h"
#include "core/gamestats.h"
#include "core/server/dataserver.h"
#include "core/server/upload.h"
#include "platform/services/services.h"

namespace varnholt {
namespace {

constexpr const char* noAccount = "0";

}  // namespace

Account::Account(Provider provider, Services& services, GameStats& gameStats,
                 DataServer& dataServer, const Console& console)
    : provider(provider), isOffered(services.device._isIOS ||
                                    (provider == Provider::Google && services.device._isGoogle)),
      service(provider == Provider::Google ? services.googleSignIn : services.appleSignIn),
      gameStats(gameStats), dataServer(dataServer), console(console), scope(services.scheduler) {
    if (isOffered && provider == Provider::Google)
        service.init(std::string(services.device._isIOS ? settings::googleClientIos
                                                        : settings::googleClientAndroid));
}

bool Account::isLoggedIn() const {
    return gameStats.accountId(provider) != noAccount;
}

void Account::connect(Connected onConnected) {
    // Reads the id only when it runs, so a failed sign-in or an empty answer reports false.
    const auto report = [this, onConnected = std::move(onConnected)] {
        if (onConnected)
            onConnected(isLoggedIn());
    };
    if (isLoggedIn())
        return report();
    // Stays false when an id was there already; disconnect() then does not call the service.
    wasSignInStarted = true;
    scope.own(service.signIn([this, report](const SignInService::Answer& answer) {
        if (answer.isError)
            console.print(answer.text);
        else if (!answer.text.empty())
            gameStats.accountId(provider) = answer.text;
        report();
    }));
}

void Account::disconnect() {
    // Apple has no signing out, and Google knows only the sign-ins of this run.
    if (provider == Provider::Google && isLoggedIn() && wasSignInStarted)
        service.signOut();
    gameStats.accountId(provider) = std::string(noAccount);
}

void Account::checkAndLoadASavedCity(Connected onConnected, CityFound onCityFound) {
    connect([this, onConnected = std::move(onConnected),
             onCityFound = std::move(onCityFound)](bool isSignedIn) {
        if (onConnected)
            onConnected(isSignedIn);
        if (!isSignedIn)
            return;
        dataServer.syncAccount(provider);
        dataServer.checkForExistingGame(
            provider, scope.guard([this, onCityFound](const std::optional<AccountCityRow>& city) {
                // No row, a row with this device's own id, or a level below the limit raises no
                // question. onCityFound is called untested, so it must hold a function.
                if (city && city->deviceID != gameStats.deviceID && city->level >= onlineSaveLevel)
                    onCityFound(*city);
            }));
    });
}

}  // namespace varnholt
