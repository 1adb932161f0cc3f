#include "city/view/cityview.h"
#include "platform/platform.h"
#include "scenes/level/levelcontext.h"
#include "support/driver/driver.h"
#include "support/folders.h"
#include "vehicles/ambientlife.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace varnholt::test {
namespace {

/// The first pixel at which two pictures differ by more than a step in a channel, which is as much
/// as the rasteriser's order of blending may change.
std::optional<std::string> firstDifference(const Bitmap& shown, const Bitmap& whole) {
    if (shown.width() != whole.width() || shown.height() != whole.height())
        return "the sizes differ";
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const Pixel a = shown.at(x, y);
            const Pixel b = whole.at(x, y);
            const auto far = [](int first, int second) { return std::abs(first - second) > 1; };
            if (far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b) || far(a.a, b.a))
                return fmt::format("at ({}, {}): {} {} {} {} instead of {} {} {} {}", x, y, a.r,
                                   a.g, a.b, a.a, b.r, b.g, b.b, b.a);
        }
    }
    return std::nullopt;
}

/// Every frame of a minute of play, drawn only where it changed, looks as if it had been drawn
/// whole.
TEST(Damage, AMinuteOfPlayLooksAsIfEachFrameWereDrawnWhole) {
    const TempFolder home;
    Driver driver(headlessOptions(home.path()));
    driver.run("start town");
    driver.level().ambientLife.startRain();
    Scope scope(driver.platform().services.scheduler);
    scope.after(15s, [&driver] { driver.level().ambientLife.stopRain(); });

    int frames = 0;
    int inPart = 0;
    std::vector<std::string> differences;
    driver.afterEachFrame = [&] {
        Display& display = driver.display();
        // A picture that is first decoded halfway through a frame shows only from the next one,
        // where it was asked for before: this draws it all once, so that every picture that the
        // frame needs is at hand for both ways of drawing it.
        display.renderWhole();
        display.render();
        const std::size_t redrawn = display.renderStats().redrawnPixels;
        inPart += redrawn > 0 && redrawn < 960 * 540 / 2 ? 1 : 0;
        if (const auto difference = firstDifference(display.shownPicture(), display.renderWhole()))
            differences.push_back(fmt::format("frame {} {}", frames, *difference));
        ++frames;
    };
    EXPECT_NO_THROW(driver.runScript("damage/minute"));
    driver.afterEachFrame = {};

    EXPECT_GT(frames, 50 * framesPerSecond);
    // Else it would prove little.
    EXPECT_GT(inPart, frames / 2) << inPart << " of " << frames;
    EXPECT_TRUE(differences.empty()) << differences.size() << " frames differ, the first "
                                     << (differences.empty() ? "" : differences.front());
    EXPECT_TRUE(driver.failures().empty());
}

}  // namespace
}  // namespace varnholt::test
