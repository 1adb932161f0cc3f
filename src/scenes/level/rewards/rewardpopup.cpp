/*
 * Builds the frame that reward pop-ups share and stops play for as long as one is open. The
 * constructor switches off frames and overlays and fades out the user interface. The first call of
 * close fades everything back, and finish then allows overlays again, calls onClosed and lets
 * frames resume after a pause.
 */
#include "scenes/level/rewards/rewardpopup.h"

#include "city/model/city.h"
#include "city/view/fireworks.h"
#include "core/gamestats.h"
#include "platform/display/display.h"
#include "platform/services/services.h"
#include "scenes/level/camera.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "utils/ui/button.h"
#include "utils/ui/followscreen.h"
#include "utils/ui/panels.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

RewardPopup::RewardPopup(Display& display, LevelContext& level, Millis fadeIn, double lockAlpha)
    : Group(display), level(level), kit(level.kit), lock(ui::createScreenLock(*this, 1)),
      backdrop(addGroup()), fireworks(addGroup(contentSize * -0.5)) {
    ui::followScreen(kit, *this, [this](const Screen& screen) { setPosition(screen.centre()); });
    // In its colour, so that the lock itself can still be faded.
    lock->fill = Colour::grey(0.1, lockAlpha);
    // Run in the pop-up's own scope, so that close can stop this fade before it starts the
    // opposite one.
    scope().to(level.layers.uiDisplayGroup, {.time = fadeIn, .alpha = 0});
    level.gameStats.canOnFrame = false;
    level.scenes.canOverlay = false;
    level.camera.resetTouch();

    isHitTestable = true;
    alpha = 0;
    to({.time = fadeIn, .alpha = 1});
}

void RewardPopup::addTitle(Vec2 centre, const std::string& text, double size, double width,
                           double stretch) {
    const auto title = addGroup(centre);
    const auto addLetters = [&](Vec2 offset, Paint paint) {
        // The width limit is divided by the stretch that follows: 800 / 1.4 is about 571, which is
        // drawn 800 wide again.
        const auto letters =
            kit.addLabel(*title, offset, text, size, {}, {.width = width / stretch});
        letters->fill = paint;
        letters->xScale = stretch;
    };
    addLetters({2, 5}, Colour::grey(0, 0.55));
    addLetters({0, 2.5}, Colour::bytes(140, 78, 18));
    addLetters({}, Paint::gradient(Colour::bytes(255, 252, 214), Colour::bytes(250, 170, 36)));

    title->setScale(0.3);
    title->to({.time = 500ms, .scale = 1, .easing = easing::outBack});
}

void RewardPopup::addCloseButton(Vec2 centre) {
    ui::newButton(
        kit, *this,
        {.position = centre, .text = kit.translate("CLOSE"), .onRelease = [this] { close(); }});
}

void RewardPopup::celebrate() {
    addFireworks(*fireworks, 10, level.gameStats, level.sfx, level.services.random);
}

void RewardPopup::close() {
    // A tap and the close button can both ask; a second pass would run finish twice.
    if (std::exchange(isClosing, true))
        return;
    // A fade-in still under way would work against the fade-out below.
    cancelTransitions();
    scope().cancelAll();
    level.layers.uiDisplayGroup->to({.time = 150ms, .alpha = 1});
    to({.time = 150ms, .alpha = 0, .onComplete = [this] { finish(); }, .removeAtEnd = true});
}

void RewardPopup::finish() {
    level.scenes.canOverlay = true;
    // The pause lets the coins fly before the next reward. A change of map has its own start.
    level.city.mapScope.after(750ms, [&stats = level.gameStats] { stats.canOnFrame = true; });
    onClosed();
}

}  // namespace varnholt
