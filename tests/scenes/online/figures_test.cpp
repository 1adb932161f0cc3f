#include "core/gamestats.h"
#include "scenes/cityinfo/progress.h"
#include "scenes/cityleaderboard/boards.h"
#include "scenes/shared/citylist.h"
#include "scenes/shared/ratings.h"
#include "utils/language.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

TEST(Ratings, OneStarVotesLeaveTheMeanAlone) {
    struct Case {
        std::array<double, 5> votes;
        double average;
    };
    for (const auto& [votes, average] : {Case{{3, 0, 1, 0, 4}, 4.5}, Case{{2, 1, 0, 0, 3}, 4.7},
                                         Case{{0, 0, 0, 0, 6}, 0}, Case{{}, 0}}) {
        const Ratings ratings{
            {{5, votes[0]}, {4, votes[1]}, {3, votes[2]}, {2, votes[3]}, {1, votes[4]}}};
        EXPECT_EQ(averageRating(ratings), average);
    }
}

TEST(CityLists, OnlyAStoredCityOfAKnownBuildCanBeVisited) {
    EXPECT_TRUE(canVisit({.level = 10, .version = buildVersion}));
    EXPECT_FALSE(canVisit({.level = 9, .version = buildVersion}));
    EXPECT_FALSE(canVisit({.level = 10, .version = buildVersion + 0.01}));
}

TEST(CityLists, EarlyPlayersKeepTheOlderBoards) {
    const auto keys = [](double startVersion) {
        std::vector<std::string> all;
        for (const Board& board : getBoards(Language(), startVersion))
            all.push_back(board.sortKey);
        return join(all, " ");
    };
    EXPECT_EQ(keys(1.06), "kq kq250 kq500 kq750 views likes friends rating random search");
    EXPECT_EQ(keys(1.05), "kq kq250 kq500 kq750 views likes rating random search friends score "
                          "residential happiness ecology net");
}

TEST(GameRating, WordsAndColoursChangeAtDifferentValues) {
    const Language english;
    EXPECT_EQ(getGameRating(english, 1).text, "average");
    EXPECT_EQ(getGameRating(english, 1).colour, goodColour);
    EXPECT_EQ(getGameRating(english, 0.9).text, "average");
    EXPECT_NE(getGameRating(english, 0.9).colour, goodColour);
    EXPECT_EQ(getGameRating(english, 0.8999).text, "below average");
}

}  // namespace
}  // namespace varnholt::test
