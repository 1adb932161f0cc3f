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

/// Compares every frame that the driver plays, drawn only where it changed, with the same frame
/// drawn whole.
class EveryFrameCompared {
public:
    explicit EveryFrameCompared(Driver& driver) : driver(driver) {
        driver.afterEachFrame = [this] { compare(); };
    }
    ~EveryFrameCompared() { driver.afterEachFrame = {}; }
    EveryFrameCompared(const EveryFrameCompared&) = delete;
    EveryFrameCompared& operator=(const EveryFrameCompared&) = delete;

    int frames = 0;
    /// Drawn again only in part.
    int inPart = 0;
    /// With the camera between two whole pixels.
    int atFractions = 0;
    std::vector<std::string> differences;

private:
    void compare() {
        Display& display = driver.display();
        // A picture that is first decoded halfway through a frame shows only from the next one,
        // where it was asked for before: this draws it all once, so that every picture that the
        // frame needs is at hand for both ways of drawing it.
        display.renderWhole();
        display.render();
        const std::size_t redrawn = display.renderStats().redrawnPixels;
        const std::size_t window = static_cast<std::size_t>(display.viewport().pixelWidth) *
                                   display.viewport().pixelHeight;
        inPart += redrawn > 0 && redrawn < window / 2 ? 1 : 0;
        const Vec2 camera = driver.level().cityView.layers.masterDisplayGroup->position();
        atFractions += camera.x != std::floor(camera.x) || camera.y != std::floor(camera.y);
        if (const auto difference = firstDifference(display.shownPicture(), display.renderWhole()))
            differences.push_back(fmt::format("frame {} {}", frames, *difference));
        ++frames;
    }

    Driver& driver;
};

/// Every frame of a minute of play, drawn only where it changed, looks as if it had been drawn
/// whole.
TEST(Damage, AMinuteOfPlayLooksAsIfEachFrameWereDrawnWhole) {
    const TempFolder home;
    Driver driver(headlessOptions(home.path()));
    driver.run("start town");
    driver.level().ambientLife.startRain();
    Scope scope(driver.platform().services.scheduler);
    scope.after(15s, [&driver] { driver.level().ambientLife.stopRain(); });

    EveryFrameCompared compared(driver);
    EXPECT_NO_THROW(driver.runScript("damage/minute"));
    const int frames = compared.frames;
    EXPECT_GT(frames, 50 * framesPerSecond);
    // Else it would prove little.
    EXPECT_GT(compared.inPart, frames / 2) << compared.inPart << " of " << frames;
    EXPECT_TRUE(compared.differences.empty())
        << compared.differences.size() << " frames differ, the first "
        << (compared.differences.empty() ? "" : compared.differences.front());
    EXPECT_TRUE(driver.failures().empty());
}

/// Every frame of pans by one finger, long and short, slow and flung, over the dense city's smoke
/// and walkers and over the start town in a shower, looks as if it had been drawn whole where the
/// map is drawn: at the camera's place rounded to whole pixels.
TEST(Damage, PansLookAsIfEachFrameWereDrawnWhole) {
    struct Drag {
        Vec2 from, to;
        int moves;
        /// Lifted while it moves, so that the map glides on.
        bool isFlung;
    };
    const std::vector<Drag> drags{
        {{700, 300}, {330, 110}, 120, false},  // long and slow: some three units a move
        {{480, 270}, {489, 264}, 30, false},   // short and slow: a third of a unit
        {{200, 150}, {800, 420}, 6, true},     // long and fast
        {{600, 200}, {550, 250}, 3, true},     // short and fast
        {{300, 420}, {700, 120}, 30, false},
    };
    struct Scene {
        std::string_view start;
        std::string_view look;
        bool isRaining;
    };
    for (const Scene& scene : {Scene{"start dense 1000", "look 100 100 0.45", false},
                               Scene{"start town", "look 100 100", true}}) {
        const TempFolder home;
        Driver driver(headlessOptions(home.path()));
        driver.run(scene.start);
        driver.run(scene.look);
        if (scene.isRaining)
            driver.level().ambientLife.startRain();
        driver.wait(2s);

        EveryFrameCompared compared(driver);
        for (const Drag& drag : drags) {
            driver.touch(0, TouchPhase::Began, drag.from);
            for (int move = 1; move <= drag.moves; ++move)
                driver.touch(0, TouchPhase::Moved,
                             drag.from + (drag.to - drag.from) * (1.0 * move / drag.moves));
            if (!drag.isFlung)
                driver.wait(200ms);
            driver.touch(0, TouchPhase::Ended, drag.to);
            driver.wait(500ms);
        }
        const int frames = compared.frames;
        EXPECT_GT(compared.atFractions, frames / 2) << scene.start;
        EXPECT_TRUE(compared.differences.empty())
            << scene.start << ": " << compared.differences.size() << " frames of " << frames
            << " differ, the first "
            << (compared.differences.empty() ? "" : compared.differences.front());
        EXPECT_TRUE(driver.failures().empty()) << scene.start;
    }
}

}  // namespace
}  // namespace varnholt::test
