/*
 * Pins down the reward for a new level and the daily wheel: which prizes lie on it, how often each
 * amount wins and how far it turns. The prizes are asked for by day alone, while drawWheel also
 * takes a random source, which is seeded here so that the draws repeat.
 */
#include "platform/random.h"
#include "scenes/level/rewards/prizes.h"

#include <gtest/gtest.h>

#include <map>

namespace varnholt::test {
namespace {

/// Money as it is, gold with a "g".
std::string spelled(const Prizes& prizes) {
    std::string text;
    for (const Prize& prize : prizes)
        text += std::to_string(prize.amount) +
                (prize.kind == result::Exchange::Currency::Gold ? "g " : " ");
    return text;
}

TEST(Prizes, ALevelPaysByItsTensAndFifties) {
    // In whole numbers, level 49 gives 50,000 * (49 / 10 + 1) = 250,000 and 1 + 49 / 50 = 1 gold.
    EXPECT_EQ(getLevelReward(9), (LevelReward{50'000, 1}));
    EXPECT_EQ(getLevelReward(49), (LevelReward{250'000, 1}));
    EXPECT_EQ(getLevelReward(50), (LevelReward{300'000, 2}));
}

TEST(Prizes, TheWheelGrowsWithTheDays) {
    EXPECT_EQ(spelled(getDailyPrizes(0)), "1g 1g 1g 2g 2g 2g 2g 2g 2g 3g 3g 4g ");
    EXPECT_EQ(spelled(getDailyPrizes(5)),
              "250000 250000 250000 500000 500000 750000 1000000 2g 2g 2g 3g 3g ");
    EXPECT_EQ(spelled(getDailyPrizes(6)), "2g 2g 2g 3g 3g 3g 3g 3g 3g 5g 5g 6g ");
    EXPECT_EQ(spelled(getDailyPrizes(7)), "2g 2g 2g 4g 4g 4g 4g 4g 4g 6g 6g 7g ");
    EXPECT_EQ(getDailyPrizes(600).back().amount, 500);
}

TEST(Prizes, TheWinnerKeepsItsChanceThroughTheShuffle) {
    Random random(7);
    std::map<std::int64_t, int> wins;
    for (int spin = 0; spin < 45'000; ++spin) {
        const Wheel wheel = drawWheel(0, random);
        ++wins[wheel.prizes[wheel.winner].amount];
    }
    // Three of the twelve prizes on day 0 are 1 gold, yet they win a third of the spins, not a
    // quarter: the chances are weighted.
    for (const auto& [gold, expected] : {std::pair{1, 15'000}, {2, 23'000}, {3, 5000}, {4, 2000}})
        EXPECT_NEAR(wins[gold], expected, 300) << gold;
}

TEST(Prizes, AFlickGivesFourToTenTurns) {
    const Wheel wheel{.winner = 2};
    // Twelve prizes take 30 degrees each, so the middle of number 2 lies at 2 * 30 + 15 = 75.
    EXPECT_EQ(getFinalRotation(wheel, 0), 4 * 360 - 75);
    EXPECT_EQ(getFinalRotation(wheel, 135), 9 * 360 - 75);
    EXPECT_EQ(getFinalRotation(wheel, 900), 10 * 360 - 75);
}

}  // namespace
}  // namespace varnholt::test
