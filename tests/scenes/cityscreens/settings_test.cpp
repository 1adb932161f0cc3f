/*
 * Opens the settings in three window sizes and checks that nothing shown overlaps the chevron.
 */
#include "support/driver/freshgame.h"
#include "support/driver/sight.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace varnholt::test {
namespace {

TEST(SettingsScreen, ItsListEndsAboveTheChevronUntilItIsScrolled) {
    for (const auto& [width, height] : {std::pair{960, 540}, {1024, 768}, {2400, 1080}}) {
        FreshGame game({"start town 3", fmt::format("resize {} {}", width, height), "icon more",
                        "wait 400", "icon settings", "wait 400"});
        Driver& driver = game.driver;

        const Sight sight(driver.display(), {.stopsAtLocks = true});
        const auto chevron = std::ranges::find(sight.images, "chevrondown", &Sighting::name);
        // The iterator is dereferenced below, so the test must stop here if no chevron is seen.
        ASSERT_NE(chevron, sight.images.end());
        // The lists are walked by reference, so comparing addresses exempts the chevron itself,
        // which would overlap its own box.
        for (const auto* list : {&sight.texts, &sight.images})
            for (const Sighting& seen : *list)
                EXPECT_TRUE(&seen == &*chevron || !seen.shown.overlaps(chevron->box))
                    << seen.name << " at " << width << "x" << height;
        EXPECT_THAT(driver.failures(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace varnholt::test
