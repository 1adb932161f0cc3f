#pragma once

#include "scenes/citystats/statspage.h"
#include "scenes/citystats/tallies/trade.h"

namespace varnholt {

/// Lets the player set the units of a resource that are sold and bought at every settlement.
/// CONFIRM stores both, and then calls `onTraded`.
void openTradeDialog(const StatsPage& page, const TradeRow& trade, Action onTraded);

/// A building that typically makes the resource, as large as fits into `box`.
void addProducerPicture(CityContext& game, Group& parent, Resource resource, const Box& box);

}  // namespace varnholt
