#pragma once

namespace varnholt {

class City;

/// Turns the day over: counts it, restarts the daily limits, moves the history one day back and
/// starts a recalculation, which fills in the new day.
void newDay(City& city);

}  // namespace varnholt
