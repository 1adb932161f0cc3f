/*
 * Owns the two bars of the level screen and decides where they rest, when their buttons may act
 * and how they slide away and back. An ordinary action goes through `beginAction`, which asks
 * `canUseHud` and then clears the map by `prepareHudAction`. Whether the bars are hidden is held
 * in `restoreCross` alone: `hideBars` sets it, `restoreBars` empties it, and `applyScreenLayout`
 * places everything by it. Slides live in `sliding`, which every new slide or layout cancels,
 * while `scope` holds what must outlast them.
 */
#include "scenes/level/hud/hud.h"

#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/display/display.h"
#include "platform/display/image.h"
#include "platform/display/transition.h"
#include "platform/services/services.h"
#include "scenes/level/camera.h"
#include "scenes/level/guide/tutorial.h"
#include "scenes/level/hud/eyebutton.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/screenlayers.h"
#include "scenes/level/tools/tools.h"
#include "utils/ui/kit.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr Millis slideTime = 300ms;
constexpr double bottomBarSlide = 60;
constexpr double topBarSlide = 100;
constexpr int mostFlyingIcons = 25;

// The bar rests 35 units above the lower edge. `bottomBarSlide` takes it 60 further down, so 25
// past that edge.
double bottomBarY(const Screen& screen) {
    return screen._originY + screen._h - 35;
}

void addDebugBanner(const ui::Kit& kit, Group& topBar) {
    constexpr Colour red{0.8, 0, 0, 0.6};
    const auto banner = topBar.addGroup({contentWidth / 2, 20});
    const auto right = Paint::Direction::Right;
    // Two halves of 400 units meet in the middle at their strongest red and fade out towards the
    // ends.
    banner->addRect({-200, 0}, {400, 40}, Paint::gradient(red.withAlpha(0), red, right));
    banner->addRect({200, 0}, {400, 40}, Paint::gradient(red, red.withAlpha(0), right));
    kit.addLabel(*banner, {}, "DEBUG BUILD", 22, ui::white,
                 {.width = 200, .font = _monserratLight});
    banner->toBack();
}

}  // namespace

Hud::Hud(LevelContext& level)
    : uiBottomButtons(level.layers.uiDisplayGroup->add<BottomBar>(level)),
      uiTopButtons(level.layers.uiDisplayGroup->add<TopBar>(level)), level(level),
      sliding(level.services.scheduler), scope(level.services.scheduler) {
    if (level._debug && !level.services.device._isSim)
        addDebugBanner(level.kit, *uiTopButtons);
    applyScreenLayout();
    scope.listen(level.display.resized, [this] { applyScreenLayout(); });
}

// Puts both bars where their state wants them, without movement. A slide under way is dropped,
// since its goal was worked out for the former screen size. The top bar comes first because the
// bottom bar is laid out against it.
void Hud::applyScreenLayout() {
    const Screen screen = level.kit.screen();
    sliding.cancelAll();
    uiTopButtons->layOut(screen);
    uiBottomButtons->layOut(screen, *uiTopButtons, bottomBarY(screen) - screen._originY);
    uiTopButtons->y = screen._originY - (restoreCross ? topBarSlide : 0);
    uiBottomButtons->y = bottomBarY(screen) + (restoreCross ? bottomBarSlide : 0);
    uiTopButtons->isVisible = uiBottomButtons->isVisible = !restoreCross;
    if (restoreCross)
        restoreCross->setPosition(crossPosition());
}

void Hud::showRecord() {
    uiTopButtons->showLevel();
    uiTopButtons->showCounters();
    uiBottomButtons->showButtons();
    uiBottomButtons->eyeButton->setEyeTool();
    uiBottomButtons->updateNewBuildingsBadge();
}

bool Hud::canUseHud() const {
    return level.gameStats.myMap && !level.interaction.hasTool() && isReady;
}

bool Hud::beginAction() {
    // A refusal comes before anything is touched, so pop-ups and columns stay as they are.
    if (!canUseHud() || level.gameStats.firstLoad)
        return false;
    prepareHudAction();
    return true;
}

void Hud::prepareHudAction() {
    level.tools.hideOverlays();
    level.camera.resetTouch();
    level.tutorial.stepAside();
    // During the first load the columns are left alone, and the tutorial step is not shown again
    // from here.
    if (!level.gameStats.firstLoad)
        closeHudMenus();
}

void Hud::closeHudMenus() {
    uiBottomButtons->closeColumns();
    uiBottomButtons->toBack();
    level.tutorial.showTutorialStep();
}

void Hud::fadeBars(double alpha, Millis time, Millis delay) {
    uiTopButtons->fadeTo(alpha, time, delay);
    uiBottomButtons->fadeTo(alpha, time, delay);
}

Vec2 Hud::crossPosition() const {
    const Screen screen = level.kit.screen();
    return {screen._closeButtonX, screen._originY + 30};
}

void Hud::hideBars() {
    if (restoreCross)
        return;
    // The cross must exist before the slide starts, as it marks the bars as hidden: a resize in
    // mid-slide then goes straight to the hidden layout.
    restoreCross = ui::addCloseCross(
        level.kit, *level.layers.uiDisplayGroup, crossPosition(), [this] { restoreBars(); }, 44,
        ui::white);
    restoreCross->alpha = 0;
    // The cross waits until the bars have gone. It swells to 1.5 between 300 and 450 ms, then
    // settles to 1 between 500 and 650 ms.
    restoreCross->to({.time = 150ms, .delay = slideTime, .scale = 1.5, .alpha = 1});
    restoreCross->to({.time = 150ms, .delay = 500ms, .scale = 1});

    const Screen screen = level.kit.screen();
    sliding.cancelAll();
    sliding.to(uiTopButtons,
               {.time = slideTime, .y = screen._originY - topBarSlide, .easing = easing::inQuad});
    sliding.to(
        uiBottomButtons,
        {.time = slideTime, .y = bottomBarY(screen) + bottomBarSlide, .easing = easing::inQuad});
    // Makes the bars invisible once they are off the screen. `restoreCross` is still set at that
    // time, because `restoreBars` would have cancelled this call.
    sliding.after(slideTime, [this] { applyScreenLayout(); });
    hidden.emit(true);
}

void Hud::restoreBars() {
    // Emptied first, so that a resize during the slide lays the bars out as shown. The fading
    // cross also loses its touch handler, since a second press would find `restoreCross` null.
    const Handle<Image> cross = std::exchange(restoreCross, nullptr);
    cross->onTouch(nullptr);
    cross->cancelTransitions();
    cross->to({.time = 150ms, .alpha = 0, .removeAtEnd = true});

    const Screen screen = level.kit.screen();
    uiTopButtons->isVisible = uiBottomButtons->isVisible = true;
    sliding.cancelAll();
    sliding.to(uiTopButtons, {.time = slideTime, .y = screen._originY, .easing = easing::outQuad});
    sliding.to(uiBottomButtons,
               {.time = slideTime, .y = bottomBarY(screen), .easing = easing::outQuad});
    // Waits in `scope`, which a resize does not cancel, so the listeners hear of the return even
    // if the slide is cut short. The state is read at the end: if the bars were hidden again
    // within the 300 ms, this sends true and not an outdated false.
    scope.after(slideTime, [this] { hidden.emit(static_cast<bool>(restoreCross)); });
}

void Hud::animateResourcesIcon(Currency kind, double count) {
    Random& random = level.services.random;
    // A count of 3.7 gives 3 icons, 100 gives 25, and anything below 1 gives none.
    const int icons = mclamp(floorTo(count), 0, mostFlyingIcons);
    const Vec2 counter = uiTopButtons->counterIcon(kind);
    for (int index = 0; index < icons; ++index) {
        Vec2 start = level.kit.screen().centre();
        if (icons > 1)
            start = start + Vec2{1.0 * random.between(-50, 50), 1.0 * random.between(-30, 30)};
        const auto icon = level.kit.getImage(*level.layers.uiDisplayGroup,
                                             kind == Currency::Money ? "money" : "gold", start);
        icon->alpha = 0;
        icon->setScale(0.01);
        // It grows to half its size and shrinks again, through each of the picture's reductions,
        // which the second thread decodes before it shows.
        if (index == 0 && icon->picture) {
            // The box is measured at the scale of 0.01 set above, so `scale / 0.01` turns it into
            // the size at each step: 50 times for 0.5, then 25, 12.5 and so on down to about 1.6,
            // six sizes in all.
            const Box small = icon->contentTransform().around(icon->box());
            for (double scale = 0.5; scale > 0.01; scale /= 2)
                level.display.expect(*icon->picture,
                                     Vec2{small.width, small.height} * (scale / 0.01));
        }

        // The icons follow one another by 50 ms, so the 25th starts at 1450 ms. Each one appears
        // in 100 ms, rests for 50 and flies for 700, and the end of its flight removes it, 850 ms
        // after its start.
        const Millis delay = 250ms + index * 50ms;
        icon->to({.time = 100ms, .delay = delay, .scale = 0.5, .alpha = 1});
        icon->to({.time = 700ms,
                  .delay = delay + 150ms,
                  .x = counter.x,
                  .y = counter.y - 20,
                  .scale = 0.01,
                  .easing = easing::inQuad,
                  .removeAtEnd = true});
        icon->to({.time = 250ms, .delay = delay + 750ms, .alpha = 0});
    }
}

}  // namespace varnholt
