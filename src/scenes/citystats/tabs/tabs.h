#pragma once

#include "scenes/citystats/statspage.h"

namespace varnholt {

struct BonusTotals;

// Each fills the empty group of its tab.
void drawOverviewTab(const StatsPage& page, Group& group, bool opensOnHappiness);
void drawAnalyticsTab(const StatsPage& page, Group& group);
void drawFinanceTab(const StatsPage& page, Group& group);
void drawCoverageTab(const StatsPage& page, Group& group, const BonusTotals& bonuses);
void drawEcologyTab(const StatsPage& page, Group& group);
/// `onTraded` is called when the player has stored new amounts to trade.
void drawTradingTab(const StatsPage& page, Group& group, const Action& onTraded);
void drawUsageTab(const StatsPage& page, Group& group);
void draw60DaysTab(const StatsPage& page, Group& group);

/// The HAPPINESS page of the OVERVIEW tab.
void drawHappinessGraph(const StatsPage& page, Group& group);

}  // namespace varnholt
