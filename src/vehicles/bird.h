#pragma once

#include "city/model/geometry.h"
#include "platform/display/fwd.h"
#include "platform/time/scope.h"

namespace varnholt {

class Mover;
class Random;

/// From an edge of the map to the opposite one, with one bend towards the middle.
struct FlightPlan {
    struct Leg {
        int heading;
        GridPoint end;
        Millis time;
    };

    GridPoint start;
    std::vector<Leg> legs;
};

FlightPlan planFlight(Random& random);

/// Crosses the map again and again, with a rest of its own length before each flight.
class Bird {
public:
    Bird(Group& layer, Mover& mover, Random& random);
    ~Bird();

private:
    void init();
    void flyLeg(std::size_t index);

    Mover& mover;
    Random& random;
    const Millis timeToSpawn;
    const int species;
    Handle<Sprite> graphic;
    FlightPlan plan;
    Scope scope;
};

}  // namespace varnholt
