/*
 * Builds a picture that covers the window with two text bands over it. The constructor creates
 * them, lays them out once and starts the fades, and each later resize runs the same layout again.
 */
#include "utils/ui/loadingscreen.h"

#include "platform/display/display.h"

#include <fmt/core.h>

namespace varnholt::ui {

LoadingScreen::LoadingScreen(Display& display, const Kit& kit) : Group(display), kit(kit) {
    setPosition(kit.screen().centre());
    cover = addImage("images/loading.jpg");
    cover->swallowTouches();
    version = addBand(fmt::format("v{}   -   {}", _buildNumber, _buildCode));
    message = addBand(kit.translate("downloading data, please wait..."));
    layOut();
    scope().listen(display.resized, [this] { layOut(); });

    alpha = 0;
    to({.time = 500ms, .alpha = 1});
    // The build band waits 2 s and then fades for 500 ms, so it is gone after 2.5 s while the
    // message band stays.
    version->parent()->to({.time = 500ms, .delay = 2s, .alpha = 0});
}

void LoadingScreen::setLoadingText(std::string text) {
    message->setText(std::move(text));
    message->alpha = 0;
    message->to({.time = 50ms, .alpha = 1});
}

Handle<Text> LoadingScreen::addBand(std::string text) {
    const auto band = addGroup();
    band->addRect({}, {8 * contentWidth, 40}, _uiColour3.withAlpha(0.75));
    return kit.addLabel(*band, {}, std::move(text), 20, _uiColour1,
                        {.width = 800, .font = labelFont});
}

void LoadingScreen::layOut() {
    const Screen screen = kit.screen();
    constexpr double overscan = 0.05;
    // The larger ratio fills both directions: a 1200 by 800 window over a 1000 by 800 picture
    // gives 1.2 and 1, so the scale is 1.25. Without a picture there is no size to fit.
    if (cover->picture)
        cover->setScale(std::max(screen._w / cover->width, screen._h / cover->height) + overscan);
    message->parent()->y = screen._centreY - 100;
    version->parent()->y = screen._centreY - 30;
}

}  // namespace varnholt::ui
