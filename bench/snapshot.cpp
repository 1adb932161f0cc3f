#include "densegame.h"

#include <benchmark/benchmark.h>

namespace varnholt::test {
namespace {

/// From the button to the finished picture of the whole city, with its 21 frames. Budget: 3 s.
void citySnapshot(benchmark::State& state) {
    DenseGame game;
    game.run("icon more");
    game.wait(400ms);
    for ([[maybe_unused]] const auto iteration : state) {
        game.run("icon city-map");
        for (int frame = 0; frame < 22; ++frame)
            game.drawFrame();
    }
    game.run("until employment");
}
BENCHMARK(citySnapshot)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::test
