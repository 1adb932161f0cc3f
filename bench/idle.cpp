#include "platform/platform.h"
#include "support/driver/driver.h"
#include "support/folders.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace varnholt::test {
namespace {

Millis processorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The whole process's processor time, the rasteriser's threads included, while the game plays in
/// real time in a real window of 960 by 540 and nobody touches it. It needs a desktop: run it
/// under a virtual X server, with the software rasteriser.
void measureStill(benchmark::State& state, std::string_view start) {
    const TempFolder home;
    RunOptions options = headlessOptions(home.path());
    options.services.isHeadless = false;
    options.window.width = 960;
    options.window.height = 540;
    Driver game(options);
    game.waitsForDecoding = false;  // as in the game, whose frames are measured
    try {
        game.run(start);
    } catch (const std::runtime_error& error) {
        return state.SkipWithError(error.what());
    }
    game.run("look 100 100 0.45");
    game.wait(3min);  // until every bird and cloud is in the air

    // The first seconds decode what is in sight; then the figure is taken over a fixed span.
    constexpr Millis settling = 3s;
    constexpr Millis measured = 20s;
    for ([[maybe_unused]] const auto iteration : state) {
        Platform& platform = game.platform();
        Scope scope(platform.services.scheduler);
        Millis before{0};
        double redrawn = 0;
        int frames = 0;
        scope.after(settling, [&] {
            before = processorTime();
            // Of the frame before: what share of the window was drawn again.
            scope.every(frameTime, [&] {
                const Viewport& view = platform.display.viewport();
                redrawn += static_cast<double>(platform.display.renderStats().redrawnPixels) /
                           (view.pixelWidth * view.pixelHeight);
                ++frames;
            });
        });
        scope.after(settling + measured, [&] {
            state.counters["cores"] = (processorTime() - before) / measured;
            state.counters["redrawnShare"] = redrawn / std::max(frames, 1);
            // The frame timer alone paces a window that is not swapped.
            state.counters["framesPerSecond"] = frames / (measured / 1s);
            platform.requestExit();
        });
        platform.run();
    }
}

/// The dense city at zoom 0.45. Budget: `cores` 0.3.
void stillDenseCity(benchmark::State& state) {
    measureStill(state, "start dense 1000");
}
BENCHMARK(stillDenseCity)->Iterations(1)->Unit(benchmark::kSecond);

/// Bare land at zoom 0.45. Budget: `cores` 0.1.
void stillBareLand(benchmark::State& state) {
    measureStill(state, "start flat");
}
BENCHMARK(stillBareLand)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace varnholt::test
