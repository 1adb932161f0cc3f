#include "platform/platform.h"

#include "platform/window.h"

#include <malloc.h>

#include <algorithm>
#include <thread>

namespace varnholt {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr Millis longestFrame = 1s;
constexpr Millis uploadGrace = 3s;
/// Decoded pictures come and go in buffers of megabytes. Once one of them is freed, the C library
/// would otherwise raise the size at which it maps memory of its own above theirs, and keep every
/// freed buffer in its heaps: the game would hold a hundred megabytes that it no longer uses.
constexpr int ownMappingAbove = 1 << 20;
/// The rasteriser takes a few megabytes from the heap for each frame and frees them once it is
/// drawn. With the size above fixed, the C library would hand back all but 128 KiB of a free top of
/// its heap at once, and the next frame would take it back as fresh pages for the kernel to fill.
constexpr int keptAtHeapTop = 32 << 20;

/// A frame that is about on time counts as exact, so that motion does not jitter with the sleep.
Millis evened(Millis elapsed) {
    return std::chrono::abs(elapsed - frameTime) < 4ms ? frameTime
                                                       : std::min(elapsed, longestFrame);
}

}  // namespace

Platform::Platform(const ServiceOptions& serviceOptions, const WindowOptions& windowOptions)
    : services(serviceOptions), display(services.scheduler, services.files) {
    mallopt(M_MMAP_THRESHOLD, ownMappingAbove);
    mallopt(M_TRIM_THRESHOLD, keptAtHeapTop);
    window = std::make_unique<Window>(windowOptions, serviceOptions.isHeadless);
    display.setWindowKeepsPicture(window->showsParts());
    const auto [width, height] = window->pixelSize();
    display.resize(width, height);
    if (serviceOptions.isHeadless || windowOptions.icon.empty())
        return;
    if (const PicturePtr icon = display.library().picture(windowOptions.icon))
        window->setIcon(icon->pixels());
}

Platform::~Platform() = default;

void Platform::run() {
    const auto period = std::chrono::duration_cast<RealClock::duration>(frameTime);
    auto last = RealClock::now();
    auto due = last;
    while (!exiting) {
        if (paused) {
            // Short waits, because an upload may still be on its way.
            window->waitForEvent(services.http.pendingCount() > 0 ? 10ms : 250ms);
            pumpEvents();
            services.poll();
            last = due = RealClock::now();
            continue;
        }
        const auto now = RealClock::now();
        runFrame(
            evened(now - std::exchange(last, now)), [this] { pumpEvents(); }, true);
        due = std::max(due + period, RealClock::now());
        std::this_thread::sleep_until(due);
    }
    services.http.waitForTransfers(uploadGrace);
}

void Platform::allowSleep(bool isAllowed) {
    window->allowSleep(isAllowed);
}

void Platform::step(const Action& feedInput) {
    if (paused)
        services.poll();
    else
        runFrame(frameTime, feedInput, false);
}

void Platform::suspend() {
    if (std::exchange(paused, true))
        return;
    display.input().cancelTouches();
    suspended.forEach([this](const Action& listener) { services.scheduler.protect(listener); });
}

void Platform::resume() {
    if (std::exchange(paused, false))
        resumed.forEach([this](const Action& listener) { services.scheduler.protect(listener); });
}

void Platform::close() {
    suspend();
    exiting = true;
}

void Platform::runFrame(Millis elapsed, const Action& feedInput, bool draws) {
    auto lap = [last = RealClock::now()]() mutable {
        const auto now = RealClock::now();
        return Millis(now - std::exchange(last, now));
    };
    services.scheduler.beginFrame(elapsed);
    if (feedInput)
        feedInput();
    if (paused)
        return;
    services.poll();
    services.scheduler.runFrame();
    frameTimes = {.update = lap()};
    if (draws)
        show();
    display.endFrame();
}

void Platform::show() {
    const auto start = RealClock::now();
    bool isChanged = false;
    services.scheduler.protect([&] { isChanged = display.render(); });
    const auto drawn = RealClock::now();
    // A picture that has not changed is not shown again: the window still shows it.
    if (isChanged)
        window->present(display.changedBoxes());
    frameTimes.render = Millis(drawn - start);
    frameTimes.present = Millis(RealClock::now() - drawn);
}

void Platform::pumpEvents() {
    window->pump(display, {[this] { close(); }, [this] { suspend(); }, [this] { resume(); },
                           [this] { services.device.lowMemory.emit(); }});
}

}  // namespace varnholt
