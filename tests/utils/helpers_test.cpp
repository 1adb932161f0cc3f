/*
 * Pins down the texts that the helpers make of numbers and times, down to their blanks, and the
 * edges of the small string and number functions. Most checks are tables of an input and the exact
 * text expected.
 */
#include "utils/helpers.h"
#include "utils/language.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

using Cases = std::initializer_list<std::pair<double, const char*>>;

// Fractions are floored, so 99999.7 stays below 100,000 and -0.5 becomes -1. From 100,000 on the
// number is shortened to one decimal, and a zero decimal is dropped: 999,960 is 999.96 thousand,
// which rounds to 1,000k and does not move up to 1m.
TEST(Helpers, CommaValue) {
    for (const auto& [n, text] : Cases{{0, "0"},
                                       {950, "950"},
                                       {12345, "12,345"},
                                       {99999.7, "99,999"},
                                       {100000, "100k"},
                                       {123456, "123.5k"},
                                       {999960, "1,000k"},
                                       {2540000, "2.5m"},
                                       {1.23e9, "1.2b"},
                                       {1.234e15, "1,234t"},
                                       {-0.5, "- 1"},
                                       {-123, "- 123"},
                                       {-1234, "- 1,234"},
                                       {-2500000, "- 2.5m"}})
        EXPECT_EQ(comma_value(n), text);
    // With the second argument a gain carries a plus, and zero gives no text.
    for (const auto& [n, text] : Cases{{15, "+ 15"}, {-12, "- 12"}, {0, ""}})
        EXPECT_EQ(comma_value(n, true), text);
    // Here the minus stands without a blank, unlike above.
    EXPECT_EQ(withSeparators(-1234567), "-1,234,567");
}

TEST(Helpers, RankValue) {
    // 11 and 13 take "th" despite their last digit, while 21 follows it; 111 gets no ending.
    for (const auto& [n, text] : Cases{{1, "1st"},
                                       {2, "2nd"},
                                       {3, "3rd"},
                                       {11, "11th"},
                                       {13, "13th"},
                                       {21, "21st"},
                                       {99, "99th"},
                                       {111, "111"}})
        EXPECT_EQ(rank_value(n), text);
}

TEST(Helpers, Durations) {
    const Language english;
    // 3900 is 3600 + 300, so 1 hour and 5 minutes. The blank after whole hours or days is part of
    // the expected text.
    for (const auto& [seconds, text] : Cases{{0, "immediate"},
                                             {59, "under 1 min"},
                                             {60, "1 min"},
                                             {3900, "1 hr 5 mins"},
                                             {7200, "2 hrs "},
                                             {86400, "1 days "}})
        EXPECT_EQ(convert_minutes(english, seconds), text);
    // 93784 is 86400 + 2 * 3600 + 3 * 60 + 4, and the 4 seconds are dropped. Zero hours are left
    // out, as in 172920, which is 2 days and 120 seconds.
    for (const auto& [seconds, text] : Cases{{0, ""},
                                             {30, "0 mins"},
                                             {90, "1 min"},
                                             {93784, "1 day,  2 hrs,  3 mins"},
                                             {90000, "1 day,  1 hr,  "},
                                             {172920, "2 days,  2 mins"}})
        EXPECT_EQ(getTimePlayed(english, seconds), text);
}

TEST(Helpers, TextsAndBounds) {
    // Empty pieces are kept: three commas make four pieces, and an empty text makes one.
    EXPECT_THAT(split(",a,,", ","), testing::ElementsAre("", "a", "", ""));
    EXPECT_THAT(split("", ","), testing::ElementsAre(""));
    EXPECT_EQ(trim(" \ta b\n"), "a b");
    // A line feed goes out as CR and LF, and the dot is escaped too.
    EXPECT_EQ(urlEncode("a 1&\n."), "a+1%26%0D%0A%2E");
    // When the bounds are crossed, the lower one wins.
    EXPECT_EQ(mclamp(5, 7, 3), 7);
    EXPECT_EQ(mclamp(2.5, 0, 3), 2.5);
    EXPECT_EQ(floorTo(-0.5), -1);
    // Too large for an int, so the result stops at the limit.
    EXPECT_EQ(floorTo(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(getGradientFill({0.1, 0.2, 2}).from, (Colour{0, 0, 1}));
}

}  // namespace
}  // namespace varnholt
