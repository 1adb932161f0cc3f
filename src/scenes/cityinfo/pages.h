#pragma once

#include "core/server/rows.h"
#include "platform/display/fwd.h"
#include "platform/maths.h"

#include <vector>

namespace varnholt {

struct CityContext;

// Each fills `box` of a page. Its requests and dialogs end with the page.

/// The city's name, which can be changed, and the figures of the player's progress.
void drawInfoPage(CityContext& game, Group& page, Box box);
/// What other players think of the own city.
void drawRatingsPage(const CityContext& game, Group& page, Box box, const Ratings& ratings);
/// The studio's other games, each a link to its store page.
void drawGamesPage(CityContext& game, Group& page, Box box, const std::vector<GameRow>& games);

}  // namespace varnholt
