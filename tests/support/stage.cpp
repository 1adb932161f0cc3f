/*
 * Runs the platform one step at a time from a fixed seed, epoch and locale, so that each run of a
 * test starts alike.
 */
#include "support/stage.h"

namespace varnholt::test {

Stage::Stage(int pixelWidth, int pixelHeight)
    : platform({.resources = resourceFolder(),
                .home = home.path(),
                .locale = "en",
                .seed = 1,
                .epoch = 1'750'000'000},
               {.width = pixelWidth, .height = pixelHeight}) {}

void Stage::wait(Millis span) {
    // Part of a frame counts as a whole one, but a quotient such as 3.0000000001, which is mere
    // rounding error, still gives 3 frames.
    for (auto frames = std::lround(std::ceil(span / frameTime - 1e-6)); frames > 0; --frames)
        platform.step();
}

void Stage::touch(TouchPhase phase, Vec2 position, int id) {
    platform.step([&] { display.input().touch(id, phase, position); });
}

void Stage::tap(Vec2 position) {
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

Bitmap Stage::shot() {
    return display.captureScreen()->pixels();
}

}  // namespace varnholt::test
