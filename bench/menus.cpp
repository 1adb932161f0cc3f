#include "app/game.h"
#include "core/gamestats.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/openoverlay.h"
#include "scenes/shared/kinds.h"
#include "support/driver/driver.h"
#include "support/folders.h"
#include "utils/ui/scenemanager.h"

#include <benchmark/benchmark.h>

namespace varnholt {
namespace {

/// The largest category, with the capture of the town behind it, up to the first frame drawn.
void openBuildMenu(benchmark::State& state) {
    const test::TempFolder home;
    test::Driver driver(test::headlessOptions(home.path()));
    driver.waitsForDecoding = false;  // as in the game, whose frames are measured
    driver.waitUntil([&] { return driver.game().level() && driver.level().gameStats.gotData; },
                     "the record");
    LevelContext& level = driver.level();
    // As the record of a player who left it there.
    level.gameStats.buildingMenu.lastMenu = static_cast<int>(Category::Commercial);
    driver.run("start town 200");
    // The town as the player sees it before the tap: a second of frames, drawn as in the window,
    // which waits for the rasteriser to finish each of them.
    for (int frame = 0; frame < framesPerSecond; ++frame) {
        driver.step();
        driver.display().render();
    }
    Handle<Group> nothing = driver.display().stage().addGroup();
    driver.display().capture(*nothing, {0, 0, 1, 1}, 1);
    nothing.remove();
    for ([[maybe_unused]] const auto iteration : state) {
        level.gameStats.buildingMenu.lastMenu = static_cast<int>(Category::Commercial);
        openOverlay(level, request::AddBuilding{});
        driver.wait(100ms);  // Into the fade, for what is clear is not drawn.
        driver.display().render();

        state.PauseTiming();
        level.scenes.hideOverlay(result::None{});
        driver.step();
        state.ResumeTiming();
    }
}
// The first opening decodes the pictures.
BENCHMARK(openBuildMenu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openBuildMenu)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt
