/*
 * Checks when an advert can be played and when it is rewarded, on simulated time. The waits lie
 * just before and just after a change is due, so they pin down the manager's timers, and altering
 * one wait shifts all later checks in that test.
 */
#include "support/corerig.h"
#include "utils/admanager.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

struct Adverts : test::CoreRig {
    explicit Adverts(Store store) : CoreRig({.store = store}) {
        gameStats._gameOnline = true;
        manager.setCallback([this] { ++rewards; });
    }
    void wait(Millis time) { services.scheduler.advanceFrames(time); }

    AdManager manager{services, gameStats, console};
    int rewards = 0;
    int refusals = 0;
    // Declared after the manager, whose signal it connects to, so it is also destroyed before it.
    Task listener = manager.unavailable.connect([this] { ++refusals; });
};

TEST(AdManager, EveryBuildRewardsOncePerCoolDownAndUpToTheDailyLimit) {
    for (const Store store : {Store::None, Store::Google, Store::Ios, Store::Amazon}) {
        Adverts run(store);
        run.manager.init();
        run.wait(1s);
        // The second play falls within the cool-down and must bring no reward.
        for (int i = 0; i < 2; ++i) {
            run.manager.play();
            run.wait(1s);
        }
        EXPECT_EQ(run.rewards, 1);
        EXPECT_EQ(run.gameStats.adsShown + run.gameStats.adsShown_Today, 2);

        // Two seconds have passed since the first play, so the checks fall at 89 and 91 seconds
        // after it. The refused second play must not start the cool-down anew.
        run.wait(87s);
        EXPECT_FALSE(run.manager.isAdAvailable());
        run.wait(2s);
        EXPECT_TRUE(run.manager.isAdAvailable());
        run.gameStats.adsShown_Today = 30;
        EXPECT_FALSE(run.manager.isAdAvailable());
    }
}

TEST(AdManager, WaitsForTheConnection) {
    Adverts run(Store::Google);
    run.gameStats._gameOnline = false;
    run.manager.init();
    run.manager.play();
    EXPECT_EQ(run.refusals, 1);

    run.wait(100s);
    // The connection comes 100 seconds after init. No advert is ready at 115 seconds, but one is
    // at 122, without a second init.
    run.gameStats._gameOnline = true;
    run.wait(15s);
    EXPECT_FALSE(run.manager.isAdAvailable());
    run.wait(7s);
    EXPECT_TRUE(run.manager.isAdAvailable());
    // The play that was refused offline is not made up for later.
    EXPECT_EQ(run.rewards, 0);
}

TEST(AdManager, TriesThePlacementsInOrderAndAgainAfterNinetySeconds) {
    Adverts run(Store::Google);
    run.services.adverts.unfilled = {"ZT_VeryHigh", "ZT_High", "ZT_Medium", "ZT_MediumLow",
                                     "ZT_Low"};
    run.manager.init();
    run.wait(2s);
    // The first round has found nothing by now. Filling the others must not help until the next
    // round, which is still due at 89 seconds and done by 93.
    run.services.adverts.unfilled = {"ZT_VeryHigh"};
    run.wait(87s);
    EXPECT_TRUE(run.gameStats.noFill);

    run.wait(4s);
    EXPECT_FALSE(run.gameStats.noFill);
    // The search stops at the first placement that fills, ZT_High, so the ones after it are not
    // loaded.
    EXPECT_FALSE(run.services.adverts.isLoaded("ZT_Medium"));
    run.manager.play();
    EXPECT_EQ(run.printed.back(), "Unity Ads: playing ZT_High");
}

TEST(AdManager, OffersAPlacementThatWasLoadedAlready) {
    Adverts run(Store::Ios);
    // Loaded before init, so the manager cannot wait for the load to be reported.
    run.services.adverts.load("ZT_VeryHigh");
    run.wait(1s);
    run.manager.init();
    run.wait(1s);
    EXPECT_TRUE(run.manager.isAdAvailable());
}

}  // namespace
}  // namespace varnholt
