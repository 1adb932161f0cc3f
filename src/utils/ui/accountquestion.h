#pragma once

#include "platform/time/scope.h"

namespace varnholt {

struct AccountCityRow;

namespace ui {

class Kit;

/// Asks whether to leave the present city for the one that the player's account is linked to.
void askToSwitchCity(const Kit& kit, Scope& owner, const AccountCityRow& city, Action onYes);

}  // namespace ui
}  // namespace varnholt
