/*
 * Measures how much of the window's height the trading screen's rows take, by playing a fresh game
 * and reading the positions of two texts from the display. The test compares a 16:9 window with a
 * 4:3 one.
 */
#include "platform/display/display.h"
#include "support/driver/freshgame.h"
#include "support/driver/sight.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

namespace varnholt::test {
namespace {

/// The share of the window's height from the side's heading to the foot of its button.
std::optional<double> rowsShare(int width, int height) {
    FreshGame game({"start town 12", fmt::format("resize {} {}", width, height), "set gold 107",
                    "tap right-85 top+22", "wait 600"});
    Driver& driver = game.driver;
    std::optional<Box> heading;
    std::optional<Box> button;
    // Should a text be seen twice, the later sighting counts.
    for (const Sighting& seen : Sight(driver.display()).texts) {
        if (seen.name == "running low on money?")
            heading = seen.box;
        if (seen.name == "EXCHANGE NOW")
            button = seen.box;
    }
    EXPECT_THAT(driver.failures(), testing::IsEmpty());
    if (!heading || !button)
        return std::nullopt;
    // Dividing by the visible height makes windows of different sizes comparable.
    return (button->bottom() - heading->y) / driver.display().viewport().visible().height;
}

TEST(TradingScreen, ItsRowsTakeTheTallerPanelOfA43Window) {
    const std::optional<double> wide = rowsShare(960, 540);
    const std::optional<double> tall = rowsShare(1024, 768);
    // Both must have been found before they are dereferenced below.
    ASSERT_TRUE(wide && tall);
    EXPECT_GE(*tall, *wide);
}

}  // namespace
}  // namespace varnholt::test
