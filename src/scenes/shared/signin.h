#pragma once

#include "core/overlayresult.h"

#include <functional>

namespace varnholt {

class Scope;
struct GameContext;

/// Signs in and links the own city to the account. When the account has another city, the player is
/// asked whether to play that one; YES calls `onChosen`, or without it closes the overlay that is
/// up with that answer. `onConnected` may be empty. Nothing is called or asked once `owner` has
/// ended.
void checkAndLoadASavedCity(GameContext& game, Scope& owner, Provider provider,
                            std::function<void(bool isSignedIn)> onConnected,
                            std::function<void(const result::Connect&)> onChosen = {});

}  // namespace varnholt
