/*
 * Starts the sign-in with Google or Apple and, if another city turns up, puts the question to the
 * player and passes a YES on as a `result::Connect`.
 */
#include "scenes/shared/signin.h"

#include "utils/account.h"
#include "utils/gamecontext.h"
#include "utils/ui/accountquestion.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

void checkAndLoadASavedCity(GameContext& game, Scope& owner, Provider provider,
                            std::function<void(bool)> onConnected,
                            std::function<void(const result::Connect&)> onChosen) {
    // An empty callback is left empty, not wrapped, so that the account can still tell that there
    // is none.
    if (onConnected)
        onConnected = owner.guard(onConnected);
    if (!onChosen)
        onChosen = [&game](const result::Connect& choice) { game.scenes.hideOverlay(choice); };

    const auto ask = [&game, &owner, provider, onChosen](const AccountCityRow& city) {
        const result::Connect choice{provider, city.deviceID};
        ui::askToSwitchCity(game.kit, owner, city, [onChosen, choice] { onChosen(choice); });
    };
    Account& account = provider == Provider::Google ? game.gp : game.apple;
    account.checkAndLoadASavedCity(std::move(onConnected), owner.guard(ask));
}

}  // namespace varnholt
