/*
 * Puts one overlay at a time over the scene and takes it away again. `present` makes it `current`
 * and fades it in between two blockers. `hideOverlay` ends it and moves it to `retired`, or first
 * to `hidden` when the hide is delayed. Retired overlays are destroyed in the late update, so a
 * handler that closes its own overlay can still finish.
 */
#include "utils/ui/scenemanager.h"

#include "core/gamestats.h"
#include "platform/display/display.h"
#include "utils/ui/overlay.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {
constexpr Millis fadeTime = 150ms;
constexpr Millis removalDelay = 1s;
}  // namespace

SceneManager::SceneManager(Display& display, GameStats& gameStats)
    : gameStats(gameStats), scene(display.stage().addGroup()), overlays(display.stage().addGroup()),
      scope(display.scheduler()) {
    // The scene goes to the back last, which puts it beneath the overlays.
    overlays->toBack();
    scene->toBack();
    scope.onLateUpdate([this] { retired.clear(); });
    scope.listen(display.resized, [this] {
        if (current)
            current->onResize();
    });
}

SceneManager::~SceneManager() = default;

Group& SceneManager::sceneLayer() const {
    return *scene;
}

std::string SceneManager::activeScene() const {
    return current ? current->name : "";
}

void SceneManager::present(std::unique_ptr<Overlay> overlay) {
    // A delayed removal may still be waiting. It is finished here, because its timer would
    // otherwise set `canOverlay` while the new overlay is up.
    removal.cancel();
    retire(std::move(hidden));
    canOverlay = false;
    gameStats.overlayEndedResult = result::None{};
    current = std::move(overlay);

    const Handle<Group> view = current->view;
    // Insertion order matters: the first lock lies under the view and shields the scene, the
    // second lies over it and holds touches back during the fade-in. Both are fully transparent.
    modalBlocker = ui::createScreenLock(*overlays, 0);
    overlays->insert(view);
    transitionBlocker = ui::createScreenLock(*overlays, 0);
    view->alpha = 0;
    // The blocker owns both, so that nothing the overlay cancels can leave the screen blocked.
    transitionBlocker->scope().to(view, {.time = fadeTime, .alpha = 1});
    transitionBlocker->scope().after(fadeTime, [this] {
        transitionBlocker.remove();
        current->onEnter();
    });
    overlayBegan.emit(activeScene());
}

void SceneManager::hideOverlay(OverlayResult result, bool delayed) {
    if (current)
        gameStats.overlayEndedResult = std::move(result);
    hideOverlay(delayed);
}

void SceneManager::hideOverlay(bool delayed) {
    if (!current)
        return;
    modalBlocker.remove();
    transitionBlocker.remove();
    // `current` is empty before `onExit` runs, so a call of `close` from there finds the overlay
    // no longer open and does nothing.
    std::unique_ptr<Overlay> leaving = std::move(current);
    const std::string name = leaving->name;
    scope.scheduler().protect([&] { leaving->onExit(); });
    leaving->scope.cancelAll();

    if (delayed) {
        // The view is only hidden for the next second, so that a drag begun in it can go on. Until
        // then `canOverlay` stays false.
        leaving->view->isVisible = false;
        hidden = std::move(leaving);
        removal = scope.after(removalDelay, [this] {
            retire(std::move(hidden));
            canOverlay = true;
        });
    } else {
        retire(std::move(leaving));
        canOverlay = true;
    }
    // Reads the result only now, since `onExit` may have changed it, and resets it. The signal
    // comes last, when a listener can already present the next overlay.
    overlayEnded.emit(name, std::exchange(gameStats.overlayEndedResult, result::None{}));
}

// Destroys the overlays at once, without `onExit`, the end signal or the wait for the late update.
void SceneManager::dropOverlays() {
    current.reset();
    hidden.reset();
    retired.clear();
}

void SceneManager::retire(std::unique_ptr<Overlay> overlay) {
    if (!overlay)
        return;
    // The view goes immediately; only the object waits for the late update.
    overlay->view->remove();
    retired.push_back(std::move(overlay));
}

}  // namespace varnholt
