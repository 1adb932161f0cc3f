#include "city/view/cityview.h"
#include "densegame.h"
#include "scenes/level/levelcontext.h"
#include "vehicles/ambientlife.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace varnholt::test {
namespace {

double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// Runs `moveCamera` with a slowly growing angle before each frame.
template <class Move>
void measureFrames(benchmark::State& state, Move moveCamera,
                   DenseGame::Where where = DenseGame::Where::OffScreen) {
    DenseGame game(where);
    std::vector<double> own, whole;
    int drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        moveCamera(game.level().cityView, 0.01 * static_cast<double>(own.size()));
        const DenseGame::Frame frame = game.drawFrame();
        own.push_back(frame.own);
        whole.push_back(frame.whole);
        drawCalls = std::max(drawCalls, frame.drawCalls);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["ownMs50"] = percentile(own, 50);
    state.counters["ownMs99"] = percentile(own, 99);
    state.counters["ownMsWorst"] = percentile(own, 100);
    state.counters["frameMs95"] = percentile(whole, 95);
    state.counters["drawCalls"] = drawCalls;
    state.counters["residentMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A brisk pan in a wide figure of eight.
void pan(CityView& view, double angle) {
    Group& world = *view.layers.masterDisplayGroup;
    world.setPosition(world.position() + Vec2{16 * std::cos(angle), 8 * std::cos(2 * angle)});
}

/// Budgets: `ownMs99` 4, `drawCalls` 100, `residentMB` 450, and `frameMs95` 33 with a software
/// rasteriser on eight idle cores.
void panning(benchmark::State& state) {
    measureFrames(state, pan);
}
BENCHMARK(panning)->MeasureProcessCPUTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The same pan in a real window, shown as the game shows it. It needs a desktop: run it under a
/// virtual X server, with the software rasteriser.
void panningInAWindow(benchmark::State& state) {
    try {
        measureFrames(state, pan, DenseGame::Where::InAWindow);
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(panningInAWindow)
    ->MeasureProcessCPUTime()
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

/// All the way in and out again, which changes the size at which every picture is kept.
void zooming(benchmark::State& state) {
    measureFrames(state, [](CityView& view, double angle) {
        view.setZoom(minZoom + (maxZoom - minZoom) * (1 - std::cos(4 * angle)) / 2);
    });
}
BENCHMARK(zooming)->MeasureProcessCPUTime()->Iterations(320)->Unit(benchmark::kMillisecond);

/// What a still frame takes more with all that moves than without. Budget: `ambientMs` 1.
void ambientLife(benchmark::State& state) {
    DenseGame game;
    const auto medianFrame = [&] {
        std::vector<double> own(100);
        std::ranges::generate(own, [&] { return game.drawFrame().own; });
        return percentile(own, 50);
    };
    for ([[maybe_unused]] const auto iteration : state) {
        const double alive = medianFrame();
        game.level().ambientLife.disableAllAnimations();
        game.level().ambientLife.removeClouds();
        game.level().cityView.startStopEmitters(true);
        state.counters["ambientMs"] = alive - medianFrame();
    }
}
BENCHMARK(ambientLife)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::test
