#pragma once

#include "core/overlayresult.h"
#include "platform/display/fwd.h"
#include "platform/time/scope.h"

namespace varnholt {

class Overlay;
struct GameStats;

/// The overlay rules: one at a time over the map scene, modal, faded in over 150 ms, and made anew
/// at every opening.
class SceneManager {
public:
    SceneManager(Display& display, GameStats& gameStats);
    ~SceneManager();

    /// Where the map scene draws: under the overlays, and under all else that is put on the stage.
    Group& sceneLayer() const;

    /// Makes a T(arguments...) and shows it. Refused, with null, while another overlay is up.
    template <class T, class... Arguments>
    T* showOverlay(Arguments&&... arguments) {
        if (current)
            return nullptr;
        auto overlay = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* shown = overlay.get();
        present(std::move(overlay));
        return shown;
    }

    /// Ends the overlay with whatever stands in `gameStats.overlayEndedResult`. A delayed hide lets
    /// it vanish at once but keeps its objects for a second, for a drag that began on one of them.
    void hideOverlay(bool delayed = false);
    /// The same with this answer. Without an overlay, neither does anything.
    void hideOverlay(OverlayResult result, bool delayed = false);

    /// Destroys every overlay without any event, for a scene that is going.
    void dropOverlays();

    bool isOverlay() const { return current != nullptr; }
    /// The module name of the overlay that is up, or the empty text.
    std::string activeScene() const;
    /// False from the showing of an overlay to its removal. The map scene also holds it false
    /// during pop-ups of its own.
    bool canOverlay = true;

    Signal<const std::string& /*name*/> overlayBegan;
    /// Its listeners may show the next overlay.
    Signal<const std::string& /*name*/, const OverlayResult&> overlayEnded;

private:
    friend class Overlay;

    void present(std::unique_ptr<Overlay> overlay);
    void retire(std::unique_ptr<Overlay> overlay);

    GameStats& gameStats;
    Handle<Group> scene;
    Handle<Group> overlays;
    Handle<Rect> modalBlocker;
    Handle<Rect> transitionBlocker;
    std::unique_ptr<Overlay> current;
    std::unique_ptr<Overlay> hidden;
    /// Kept to the end of the frame, since overlays close in their own handlers.
    std::vector<std::unique_ptr<Overlay>> retired;
    Task removal;
    Scope scope;
};

}  // namespace varnholt
