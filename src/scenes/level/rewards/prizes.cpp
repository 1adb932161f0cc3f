/*
 * Works out what levels and the daily wheel pay, without paying or drawing anything on the screen.
 * For the wheel, the winner is drawn by weight from the ordered prizes, and the segments are then
 * shuffled while its place is tracked. The stopping angle follows from that place.
 */
#include "scenes/level/rewards/prizes.h"

#include "core/catalogue.h"
#include "core/numbers.h"
#include "platform/random.h"

#include <numeric>

namespace varnholt {

namespace {

/// The chance of each prize of `getDailyPrizes` against the others.
constexpr std::array<int, wheelSegments> weights{5, 5, 5, 4, 4, 4, 4, 4, 3, 3, 2, 2};

Prize money(double amount) {
    return {result::Exchange::Currency::Money, floorTo<std::int64_t>(std::ceil(amount))};
}

// Fractions round up: on day 1 g is 2, so g / 1.5 = 1.33 pays 2.
Prize gold(double amount) {
    return {result::Exchange::Currency::Gold, floorTo<std::int64_t>(std::ceil(amount))};
}

// The weights add up to 45. A lot of 7 leaves 2 after the first weight and falls below zero at the
// second, so place 1 wins; a lot of 45 reaches zero exactly at the last place.
std::size_t drawWinner(Random& random) {
    int lot = random.between(1, std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t winner = 0;
    while ((lot -= weights[winner]) > 0)
        ++winner;
    return winner;
}

}  // namespace

// Whole-number division makes steps: level 49 pays 250,000 and 1 gold, level 50 pays 300,000 and
// 2.
LevelReward getLevelReward(int level) {
    return {.money = (level / 10 + 1) * std::int64_t{50'000}, .gold = level / 50 + 1};
}

std::vector<const BuildingSpec*> getBuildingsUnlockedAt(const Catalogue& catalogue, int level) {
    std::vector<const BuildingSpec*> unlocked;
    for (const BuildingSpec& spec : catalogue._building_Specs())
        if (spec.unlock == level && spec.display)
            unlocked.push_back(&spec);
    return unlocked;
}

Prizes getDailyPrizes(int daysPlayed) {
    const double m = daysPlayed * 50'000.0;
    const double g = mclamp(daysPlayed / 2.0, 2, 250);
    // clang-format off
    if (daysPlayed % 6 == 0 || daysPlayed % 7 == 0)
        return {gold(g / 2), gold(g / 2), gold(g / 2), gold(g),       gold(g),       gold(g),
                gold(g),     gold(g),     gold(g),     gold(1.5 * g), gold(1.5 * g), gold(2 * g)};
    return {money(m),     money(m),    money(m),      money(2 * m),  money(2 * m), money(3 * m),
            money(4 * m), gold(g / 2), gold(g / 1.5), gold(g / 1.5), gold(g),      gold(g)};
    // clang-format on
}

Wheel drawWheel(int daysPlayed, Random& random) {
    Wheel wheel{.prizes = getDailyPrizes(daysPlayed), .winner = drawWinner(random)};
    for (std::size_t place = wheelSegments; place-- > 0;) {
        const auto other = static_cast<std::size_t>(random.between(0, wheelSegments - 1));
        std::swap(wheel.prizes[place], wheel.prizes[other]);
        // The winner is a place, so it must move with its prize: if places 3 and 8 are swapped, a
        // winner of 3 becomes 8.
        if (wheel.winner == place)
            wheel.winner = other;
        else if (wheel.winner == other)
            wheel.winner = place;
    }
    return wheel;
}

double getFinalRotation(const Wheel& wheel, double flickLength) {
    // A flick of 100 gives 7 turns; with segment 2 at 75 degrees the wheel ends at 2520 - 75 =
    // 2445.
    const double turns = mclamp(std::ceil(flickLength / 15), 4, 10);
    return turns * 360 - angleOfSegment(wheel.winner);
}

}  // namespace varnholt
