/*
 * Draws a stage of thousands of small images that share a few hundred pictures, and reports how
 * long the drawing takes. The pictures are written as PNG files to a temporary folder and loaded
 * back through the stage's library, and the loop hands the figure from the render statistics to
 * the benchmark as manual time.
 */
#include "support/stage.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace varnholt {
namespace {

/// 3,000 sprites from 300 files, in depth order. The time is our own, without the rasteriser's.
void depthSortedSprites(benchmark::State& state) {
    test::Stage stage;
    const test::TempFolder folder;
    Random random;
    std::vector<PicturePtr> pictures;
    for (int i = 0; i < 300; ++i) {
        const auto file = folder.path() / fmt::format("{}.png", i);
        if (!Bitmap(200, random.between(100, 400), Pixel::of(Colour::grey(i / 300.0)))
                 .savePng(file))
            return state.SkipWithError("cannot write the pictures");
        pictures.push_back(stage.display.library().pictureFromFile(file));
    }
    const auto layer = stage.root.addGroup();
    for (int i = 0; i < 3000; ++i) {
        // Each picture serves ten images: images 0, 300, 600 and so on share picture 0.
        const auto image = stage.root.addImage(pictures[i % 300],
                                               {random.fraction() * 960, random.fraction() * 540});
        image->setScale(0.225);
        image->z = image->y;
        layer->insertByDepth(image);
    }

    // One render before the loop keeps the work that only a first one has out of the measured
    // iterations.
    stage.display.render();
    for ([[maybe_unused]] const auto iteration : state) {
        stage.shot();
        state.SetIterationTime(stage.display.renderStats().ownTime / 1s);
    }
    state.counters["drawCalls"] = stage.display.renderStats().drawCalls;
}
BENCHMARK(depthSortedSprites)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt
