#include "city/model/placement.h"
#include "city/model/terrain.h"
#include "support/densecity.h"
#include "support/storedcity.h"

#include <benchmark/benchmark.h>

namespace varnholt::test {
namespace {

struct DenseCity : TempFolder, StoredCity {
    DenseCity() : StoredCity(path()) { buildDenseCity(city); }
};

/// The processor time of every frame of a job, and its time on the wall clock, which also counts
/// the waits for the disk. Each frame keeps its best times, because a slow step is slow in every
/// run, and a busy machine only in some.
class FrameTimes {
public:
    template <class IsRunning>
    void measure(Scheduler& scheduler, IsRunning isRunning) {
        for (std::size_t frame = 0; isRunning(); ++frame) {
            const Millis start = Clock::processorTime();
            const auto wallStart = std::chrono::steady_clock::now();
            scheduler.advance();
            keepBest(best, frame, (Clock::processorTime() - start).count());
            keepBest(bestWall, frame, Millis(std::chrono::steady_clock::now() - wallStart).count());
        }
    }

    void report(benchmark::State& state) const {
        const auto slowest = std::ranges::max_element(best);
        state.counters["slowestFrameMs"] = *slowest;
        state.counters["slowestFrame"] = static_cast<double>(slowest - best.begin() + 1);
        state.counters["slowestWallMs"] = std::ranges::max(bestWall);
    }

private:
    static void keepBest(std::vector<double>& times, std::size_t frame, double spent) {
        times.resize(std::max(times.size(), frame + 1), spent);
        times[frame] = std::min(times[frame], spent);
    }

    std::vector<double> best;
    std::vector<double> bestWall;
};

/// Budget: 25 ms, and no frame above 4 ms.
void recalculation(benchmark::State& state) {
    DenseCity game;
    game.stats.canRecalculate = true;
    FrameTimes times;
    for ([[maybe_unused]] const auto iteration : state) {
        game.city.reCalculateStats();
        times.measure(game.services.scheduler, [&] { return game.city.recalculation.isRunning(); });
    }
    times.report(state);
}

/// Budget: 10 ms for the last frame, which writes the files.
void saving(benchmark::State& state) {
    DenseCity game;
    FrameTimes times;
    for ([[maybe_unused]] const auto iteration : state) {
        game.saver.saveMap();
        times.measure(game.services.scheduler, [&] { return game.stats.saving; });
    }
    times.report(state);
}

/// Budget: 80 ms to decrypt, parse, build and rebuild.
void loading(benchmark::State& state) {
    DenseCity game;
    game.saver.saveMapNow();
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(game.loadMap());
}

/// Budget: 40 ms.
void newIsland(benchmark::State& state) {
    TestCity game;
    for ([[maybe_unused]] const auto iteration : state)
        generateIsland(game.city, game.files);
}

/// Budget: 5 ms.
void freeTileOnAFullMap(benchmark::State& state) {
    DenseCity game;
    const auto& specs = game.catalogue._building_Specs();
    const auto largest = std::ranges::max_element(specs, {}, &BuildingSpec::size);
    const Placement placement{game.city.ids.intern(largest->name), {}, true};
    for ([[maybe_unused]] const auto iteration : state)
        if (getFreeTile(game.city, 100, 100, placement))
            state.SkipWithError("the map is not full");
}

BENCHMARK(recalculation)->Unit(benchmark::kMillisecond);
BENCHMARK(saving)->Unit(benchmark::kMillisecond);
BENCHMARK(loading)->Unit(benchmark::kMillisecond);
BENCHMARK(newIsland)->Unit(benchmark::kMillisecond);
BENCHMARK(freeTileOnAFullMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::test
