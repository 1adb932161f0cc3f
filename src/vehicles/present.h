#pragma once

#include "city/model/geometry.h"
#include "platform/display/fwd.h"

namespace varnholt {

class CityView;
class Clock;
struct AmbientEvents;

/// The present that lies somewhere in the own city on each of the twelve days of Christmas.
class Present {
public:
    Present(CityView& view, const Clock& clock, AmbientEvents& events);
    ~Present();

    void checkSeasonalPresent();

private:
    void drawGraphic(GridPoint at);
    void collect(GridPoint at);

    CityView& view;
    const Clock& clock;
    AmbientEvents& events;
    /// It goes with the building layer's pictures when the world is cleared.
    Handle<Group> graphic;
    Handle<Emitter> sparkle;
};

}  // namespace varnholt
