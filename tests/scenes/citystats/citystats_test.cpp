/*
 * Opens the city statistics straight on the happiness graph and checks which texts are on display.
 */
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "support/driver/driver.h"
#include "support/folders.h"

#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

TEST(CityStats, CanOpenOnTheHappinessGraph) {
    // Declared before the driver so that the folder outlives it.
    const TempFolder home;
    Driver driver(headlessOptions(home.path()));
    driver.run("start flat");
    openOverlay(driver.level(), request::CityStats{request::CityStats::ShowWhat::Happiness});
    for (const char* line : {"wait 400", "shows overview", "shows today", "hides demand in your"})
        EXPECT_NO_THROW(driver.run(line));
}

}  // namespace
}  // namespace varnholt::test
