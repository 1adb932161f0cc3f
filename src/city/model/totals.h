#pragma once

namespace varnholt {

class City;
struct GameStats;
struct Occupant;
struct TileStats;

/// What each full coverage, and the cleanest surroundings, add to a building's figures.
inline constexpr double serviceWeight = 0.15;
/// What stands in for a start happiness of 0 or less, which nothing can be divided by.
inline constexpr double leastStartHappiness = 10;

/// One building's live values from its upgrade level and its cell, as if it worked.
void refreshLiveValues(Occupant& tile, const TileStats& cell);

// Steps of the recalculation. In a visited city they leave the record alone.

/// Applies the city services to every building and writes the totals and today's history. Returns
/// the residents before rounding.
double sumTotals(City& city);
/// From the balance of residents and jobs, and from happiness.
void setIncomeMultiplier(GameStats& stats, double residents);
/// The six figures that describe the city's layout to the leaderboards.
void setRanking(City& city);

}  // namespace varnholt
