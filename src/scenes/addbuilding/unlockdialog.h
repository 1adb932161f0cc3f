#pragma once

#include "city/model/prices.h"
#include "platform/display/node.h"
#include "platform/time/scope.h"

#include <functional>
#include <optional>

namespace varnholt {

struct GameContext;

/// Offers to unlock a kind for money, for gold or, when one is at hand, for an advert. `onChosen`
/// gets the price, which the player may be unable to pay, or nothing for the advert. `button`, the
/// one that opened it, is hidden until the dialog is dismissed.
void openUnlockDialog(GameContext& game, Scope& owner, const BuildingSpec& spec, Node& button,
                      const std::function<void(std::optional<BuildPrice>)>& onChosen);

}  // namespace varnholt
