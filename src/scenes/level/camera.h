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

    /// Zooms about the middle of the screen in every frame: 1 in, -1 out, 0 not at all.
    void holdZoomKey(int direction);
    /// Shows a tile at that zoom, at once.
    void lookAt(GridPoint tile, double zoom);

    /// Off until the opening zoom of the start of play has ended.
    bool isListening = false;
    bool zoomsOnDoubleTap;
    /// The player has touched the map.
    Signal<> touched;

private:
    struct Pinch {
        double distance;
        double zoom;
    };
    struct WheelZoom {
        Vec2 pointer;
        double target;
    };
    struct Gesture {
        /// The latest event of each finger, and which of them came first.
        std::map<int, TouchEvent> touches;
        int firstTouch = 0;
        /// From the world group's origin to the first finger, or to the middle of the pinch.
        Vec2 grip;
        std::optional<Pinch> pinch;
    };

    void onCameraTouch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void end(const TouchEvent& event);
    const TouchEvent* otherTouch(const TouchEvent& event) const;
    void pinchTo(const TouchEvent& event);
    void checkDoubleTap(const TouchEvent& event);
    bool returnToMap();
    void onWheel(const WheelEvent& event);
    void stepZoom();
    void stopMoving();
    void zoomAbout(Vec2 point, double zoom);
    bool isFree() const;

    LevelContext& level;
    const Handle<Group> world;
    std::optional<Gesture> gesture;
    std::optional<WheelZoom> wheelZoom;
    int keyZoomDirection = 0;
    Task glide;
    Task touchModeReset;
    Task secondTapWait;
    Scope scope;
};

}  // namespace varnholt
