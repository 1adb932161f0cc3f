/*
 * Checks signing in and the search for a saved city, against a rig whose store account or server
 * answer is set for each case. Both work through callbacks, so a test lets the scheduler run
 * before it looks at what came.
 */
#include "support/corerig.h"
#include "support/loopbackserver.h"
#include "utils/account.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

using test::LoopbackServer;

TEST(Account, AlwaysSaysHowTheSignInEnded) {
    // An account, one with an empty id, and none: the last two must both count as not signed in.
    const std::optional<std::string> accounts[] = {"ann", "", std::nullopt};
    for (const auto& id : accounts) {
        test::CoreRig rig({.store = Store::Google, .account = id});
        Account gp(Provider::Google, rig.services, rig.gameStats, rig.dataServer, rig.console);
        std::vector<bool> answers;
        gp.connect([&](bool isSignedIn) { answers.push_back(isSignedIn); });
        rig.services.scheduler.advanceFrames(1s);

        // One element exactly: a second answer would fail as much as a missing one.
        EXPECT_THAT(answers, testing::ElementsAre(id == "ann"));
        EXPECT_EQ(rig.gameStats.gpId, id == "ann" ? "ann" : "0");
        gp.disconnect();
        EXPECT_FALSE(gp.isLoggedIn());
    }
}

TEST(Account, OffersOnlyAnotherCityOfLevelTen) {
    // The level may come as text or number. Refused are level 9, the device's own city, an id with
    // a slash and an empty list.
    const std::pair<const char*, bool> cases[] = {{R"([{"deviceid":"you", "level":"10"}])", true},
                                                  {R"([{"deviceid":"you", "level":9}])", false},
                                                  {R"([{"deviceid":"me", "level":20}])", false},
                                                  {R"([{"deviceid":"y/u", "level":20}])", false},
                                                  {"[]", false}};
    for (const auto& row : cases) {
        // Every request gets this same body, the link and the event included.
        const LoopbackServer server([&](const auto&) { return LoopbackServer::Reply{row.first}; });
        test::CoreRig rig({.server = server.url(), .store = Store::Ios});
        rig.gameStats.deviceID = "me";
        rig.gameStats.appleId = "ann";
        Account apple(Provider::Apple, rig.services, rig.gameStats, rig.dataServer, rig.console);

        bool isOffered = false;
        apple.checkAndLoadASavedCity({}, [&](const AccountCityRow&) { isOffered = true; });
        rig.settle();
        EXPECT_EQ(isOffered, row.second) << row.first;
        EXPECT_EQ(server.requests().size(), 3u) << "the link, its event and the search";
    }
}

}  // namespace
}  // namespace varnholt
