#pragma once

#include <cstdint>
#include <string>

namespace varnholt {

class City;
struct GameStats;
struct Occupant;

/// Money is kept for this many periods while the player is away, and gold for one.
inline constexpr double periodsStored = 4;

/// In gold for a building that yields gold, else in money.
struct CurrentYield {
    std::int64_t ready = 0;  ///< What a collection would take now.
    double timeLeft = 0;     ///< Seconds until a whole period has accrued; below 0 beyond that.
    std::int64_t full = 0;   ///< What a whole period gives.
    double period = 0;
};
CurrentYield getCurrentYield(const Occupant& tile, const GameStats& stats);

struct Collection {
    std::int64_t money = 0;
    std::int64_t gold = 0;
    /// Unless it is empty, it rises from (x - 1, y - 1) with the collect sound if the tile is
    /// shown.
    std::string text;
};

/// Credits the record with the money, gold and experience that are due from the building anchored
/// at (x, y). The income sweep calls it while no tool is active, and books the money into the
/// history.
Collection collectIncome(City& city, int x, int y);

}  // namespace varnholt
