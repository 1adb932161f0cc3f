#pragma once

#include "core/overlayresult.h"

#include <array>
#include <cstdint>
#include <vector>

namespace varnholt {

class Catalogue;
class Random;
struct BuildingSpec;

struct LevelReward {
    std::int64_t money = 0;
    std::int64_t gold = 0;

    friend bool operator==(LevelReward, LevelReward) = default;
};

/// What reaching the level pays.
LevelReward getLevelReward(int level);
/// What the build menu gains at that level, in catalogue order.
std::vector<const BuildingSpec*> getBuildingsUnlockedAt(const Catalogue& catalogue, int level);

struct Prize {
    result::Exchange::Currency kind = result::Exchange::Currency::Money;
    std::int64_t amount = 0;

    friend bool operator==(Prize, Prize) = default;
};

inline constexpr int wheelSegments = 12;
inline constexpr double segmentAngle = 360.0 / wheelSegments;
using Prizes = std::array<Prize, wheelSegments>;

/// From the likeliest to the rarest. Every sixth and every seventh day has only gold.
Prizes getDailyPrizes(int daysPlayed);

/// The winner is drawn before the wheel is spun.
struct Wheel {
    /// Clockwise from the top.
    Prizes prizes;
    std::size_t winner = 0;
};

Wheel drawWheel(int daysPlayed, Random& random);

/// From straight up to the middle of a segment, in degrees.
constexpr double angleOfSegment(std::size_t segment) {
    return (static_cast<double>(segment) + 0.5) * segmentAngle;
}

/// The rotation that brings the winner to the top; a longer flick gives more turns.
double getFinalRotation(const Wheel& wheel, double flickLength);

}  // namespace varnholt
