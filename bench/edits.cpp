// The frame in which a large edit is made. Budget for each: 33 ms.

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "densegame.h"
#include "platform/display/display.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/tools/rules/ways.h"
#include "scenes/level/tools/tools.h"

#include <benchmark/benchmark.h>

namespace varnholt::test {
namespace {

/// Times the frame in which a tap on the tile ends.
Millis timeTap(DenseGame& game, GridPoint tile) {
    game.level().cityView.centreOn(tile.x, tile.y);
    game.drawFrame();
    const Vec2 point = game.level().cityView.layers.masterDisplayGroup->localToContent(
        gridToScreenXY(tile.x, tile.y));
    game.touch(0, TouchPhase::Began, point);
    return Millis(
        game.drawFrame([&] { game.display().input().touch(0, TouchPhase::Ended, point); }).own);
}

void guideLine(benchmark::State& state) {
    DenseGame game;
    City& city = game.level().city;
    for (const auto [x, y] : TileArea{55, 95, 105, 105})
        city.buildings(x, y) = emptyTile(x, y);
    city.finishMap();
    game.level().tools.startTool(UiMode::Road);
    timeTap(game, {60, 100});
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(timeTap(game, {100, 100}) / 1s);
    game.run("expect tile.80.100.isRoad == true");
}
BENCHMARK(guideLine)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void blockEdit(benchmark::State& state) {
    DenseGame game;
    game.level().gameStats.texturingMode = true;
    game.level().gameStats.lastTextureSelected = 3;
    game.level().tools.startTool(UiMode::Texture);
    timeTap(game, {57, 57});
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(timeTap(game, {100, 100}) / 1s);
    game.run("expect tile.80.80.groundType == 3");
}
BENCHMARK(blockEdit)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void upgradeAll(benchmark::State& state) {
    DenseGame game;
    City& city = game.level().city;
    for (Building& tile : city.buildings)
        tile.roadLevel = 0;
    game.level().tools.startTool(UiMode::RoadUpgrade);
    game.drawFrame();
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(game.drawFrame([&] { upgradeAllWays(city, Way::Road, 5); }).own /
                               1000);
}
BENCHMARK(upgradeAll)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::test
