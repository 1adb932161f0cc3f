#pragma once

#include "city/model/geometry.h"
#include "platform/display/touch.h"
#include "platform/time/scope.h"

#include <map>
#include <optional>

namespace varnholt {

struct LevelContext;

/// Pans and zooms the world group: by one finger or the mouse, two fingers, the wheel and the keys.
/// It hears only the touches that nothing on the map has taken.
class Camera {
public:
    explicit Camera(LevelContext& level);

    /// Ends the gesture, so that no pan goes on from it. Call it after handling a tap on the map.
    void resetTouch();

    /// Whether touches and the wheel move the map.
    void listenToTouches(bool isOn);
    /// Whether the key zoom and the culling pass run in every frame.
    void listenToLateUpdate(bool isOn);

    /// Zooms about the middle of the screen in every frame: 1 in, -1 out, 0 not at all.
    void holdZoomKey(int direction);
    /// Shows a tile at that zoom, at once.
    void lookAt(GridPoint tile, double zoom);

    /// After every step of a zoom by the player, for all that keeps its size on the screen.
    Signal<> zoomed;
    /// The player has touched the map.
    Signal<> touched;

private:
    struct Pinch {
        double distance;
        double zoom;
    };
    struct Gesture {
        /// The latest event of each finger, and which of them came first.
        std::map<int, TouchEvent> touches;
        int firstTouch = 0;
        /// From the world group's origin to the first finger, or to the middle of the pinch.
        Vec2 grip;
        std::optional<Pinch> pinch;
        bool hasZoomed = false;
    };

    void onCameraTouch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void end(const TouchEvent& event);
    const TouchEvent* otherTouch(const TouchEvent& event) const;
    void checkDoubleTap(const TouchEvent& event);
    bool returnToMap();
    void onWheel(const WheelEvent& event);
    void onLateUpdate();
    void zoomAbout(Vec2 point, double zoom);
    bool isFree() const;

    LevelContext& level;
    std::optional<Gesture> gesture;
    int keyZoomDirection = 0;
    Task glide;
    Task touchModeReset;
    Task secondTapWait;
    Task wheelRest;
    Scope touchListeners;
    Task lateUpdate;
    Scope scope;
};

}  // namespace varnholt
