/*
 * Walks through the support and rating boxes by touch and checks which addresses the device was
 * asked to open. Nothing is really opened; the rig's device keeps a list, to which every test
 * compares. The waits let a box open before it is touched and go before the result is read.
 */
#include "support/screenstage.h"
#include "utils/ui/support.h"

#include <gmock/gmock.h>

namespace varnholt::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct Support : testing::Test, ScreenStage {
    // A reference to the device's own list, so it grows as the test goes on.
    const std::vector<std::string>& opened = game.services.device.opened();
};

TEST_F(Support, ADoubleTapWritesOneMailThatIsPercentEncoded) {
    // Unencoded, the ampersand and the equals sign would end the body and start a new field of the
    // mail's address.
    game.gameStats.cityName = "a&cc=b";
    contactSupport(game, scope);
    wait(200ms);
    press("YES");
    // A second touch while the box is closing must not write another mail.
    tap({600, 395});
    wait(200ms);
    EXPECT_FALSE(kit.hasDialog());
    EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("mailto:"), HasSubstr("?subject=debug&body="),
                                          HasSubstr("a%26cc%3Db"), EndsWith("possible.%0A%0A"))));
}

TEST_F(Support, AnyOtherTouchClosesWithoutAMail) {
    for (const Vec2 point : {Vec2{360, 395}, Vec2{480, 270}, Vec2{20, 20}}) {
        contactSupport(game, scope);
        wait(200ms);
        tap(point);
        wait(200ms);
        EXPECT_FALSE(kit.hasDialog());
    }
    EXPECT_TRUE(opened.empty());

    // With false no question is asked and the mail opens at once.
    contactSupport(game, scope, false);
    EXPECT_FALSE(kit.hasDialog());
    EXPECT_EQ(opened.size(), 1U);
}

TEST_F(Support, TheRateBoxLeadsWhereItsAnswersSay) {
    struct Case {
        std::vector<const char*> presses;
        int stars;
        const char* opens;
    };
    // Each row lists the presses, the stars to be stored and a part of the address, or null if
    // nothing opens. The last star pressed counts, as 2 after 5. Only five stars lead on to a
    // review, and a NO at the start offers a mail instead.
    for (const Case& row : {Case{{"YES", "3", "YES"}, 3, nullptr},
                            {{"5", "2", "YES"}, 2, nullptr},
                            {{"5", "YES"}, 5, "review:"},
                            {{"NO", "YES"}, 0, "subject=my%20suggestions"},
                            {{"5", "NO", "NO"}, 5, nullptr}}) {
        // The rating outlives the box, so it is reset for every row; the list of addresses is not,
        // so only its growth counts.
        game.gameStats.appRated = false;
        game.gameStats.appRatedValue = 0;
        const std::size_t before = opened.size();
        rateAppBox(game, scope);
        wait(200ms);
        for (const char* text : row.presses)
            press(text);
        wait(200ms);

        EXPECT_FALSE(kit.hasDialog());
        EXPECT_TRUE(game.gameStats.appRated);
        EXPECT_EQ(game.gameStats.appRatedValue, row.stars);
        ASSERT_EQ(opened.size() - before, row.opens ? 1U : 0U);
        if (row.opens) {
            EXPECT_THAT(opened.back(), HasSubstr(row.opens));
        }
    }
}

}  // namespace
}  // namespace varnholt::test
