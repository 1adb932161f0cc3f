#pragma once

#include "core/server/rows.h"

#include <vector>

namespace varnholt {

class City;
struct GameStats;

/// The kinds that this level, or an update of the game, has brought and the player has no copy of.
int countNewBuildings(const City& city);

int countUnreadNotifications(const std::vector<NotificationRow>& rows, const GameStats& gameStats);

}  // namespace varnholt
