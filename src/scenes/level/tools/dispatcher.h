#pragma once

#include "city/model/geometry.h"
#include "platform/display/fwd.h"

namespace varnholt {

class Workbench;
struct LevelContext;

/// Hears the touches on buildings and on the map, before the camera does. They go to the tool in
/// hand; without one they select or pick up a building, put out a fire or ask for more land.
class Dispatcher {
public:
    explicit Dispatcher(Workbench& bench);
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

private:
    // True keeps the touch from whatever lies beneath.
    bool onMapTouch(const TouchEvent& event);
    bool buildingOnTouch(GridPoint anchor, const TouchEvent& event);
    bool eyeToolOnTouch(GridPoint anchor, const TouchEvent& event);

    bool isSelected(GridPoint anchor) const;
    void offerLand(GridPoint at);
    void putOutFire(GridPoint anchor);

    Workbench& bench;
    LevelContext& level;
};

}  // namespace varnholt
