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

RunOptions optionsFor(const std::filesystem::path& home, DenseGame::Where where) {
    RunOptions options = headlessOptions(home);
    if (where == DenseGame::Where::InAWindow) {
        options.services.isHeadless = false;
        options.window.width = 960;
        options.window.height = 540;
    }
    return options;
}

}  // namespace

DenseGame::DenseGame(Where where) : Driver(optionsFor(path(), where)), where(where) {
    waitsForDecoding = false;  // as in the game, whose frames are measured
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
    // Off screen nobody sees the window, so it is not shown; a real window is, as the game does.
    if (where == Where::InAWindow)
        platform().show();
    else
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
