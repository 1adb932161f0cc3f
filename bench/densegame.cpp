#include "densegame.h"

#include "platform/platform.h"

#include <ctime>

namespace varnholt::test {

namespace {

Millis timeOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

DenseGame::DenseGame() : Driver(headlessOptions(path())) {
    run("start dense 1000");
    run("look 100 100 0.45");
    wait(3min);  // until every bird and cloud is in the air
    // The first sight of a city, which decodes all its pictures, comes while the game fades it in.
    for (int frame = 0; frame < framesPerSecond; ++frame)
        drawFrame();
}

DenseGame::Frame DenseGame::drawFrame(const Action& feedInput) {
    const Millis wallStart = timeOf(CLOCK_MONOTONIC);
    const Millis ownStart = timeOf(CLOCK_THREAD_CPUTIME_ID);
    step(feedInput);
    const Millis stepTime = timeOf(CLOCK_THREAD_CPUTIME_ID) - ownStart;
    display().render();
    const RenderStats drawing = display().renderStats();

    // Reading any picture back waits for all that came before it.
    Handle<Group> nothing = display().stage().addGroup();
    display().capture(*nothing, {0, 0, 1, 1}, 1);
    nothing.remove();
    return {(stepTime + drawing.ownTime).count(), (timeOf(CLOCK_MONOTONIC) - wallStart).count(),
            drawing.drawCalls};
}

}  // namespace varnholt::test
