#pragma once

#include "platform/time/scope.h"
#include "vehicles/routes.h"
#include "vehicles/spawns.h"

namespace varnholt {

class City;
class CityView;
struct TileStats;

/// One walker, horse, animal or boat. The manager moves these plain figures; the kind that derives
/// from it adds its habits and its sprite, which it removes when it goes.
class Agent {
public:
    using Routes = std::span<const Route* const>;

    virtual ~Agent() = default;

    const Route* route = nullptr;
    /// From 0.
    int point = 0;
    /// The cell whose route it follows.
    GridPoint tile;
    /// Its own distance from the line of the route.
    Vec2 offset;
    /// Where the route's places are measured from.
    Vec2 base;
    Vec2 position;
    /// It was inside the culling window when this update began.
    bool isInWindow = false;
    /// Its place among its manager's agents, in the order in which they were made.
    int serial = 0;

    const RoutePoint& routePoint() const { return route->path[point]; }

    /// One of the routes, of which there is at least one, that `cell` offers it.
    virtual const Route* chooseRoute(Routes routes, GridPoint cell, int entryPoint) = 0;
    /// It stands on its first route.
    virtual void started() {}
    /// It is about to move on by so many points.
    virtual void willAdvance([[maybe_unused]] int points) {}
    /// It has taken a route in another cell, and is still where it was.
    virtual void changedCell() {}
    /// It has moved: show it if `isInWindow`, else hide it.
    virtual void advanced() = 0;
};

/// What sets one kind of traffic apart.
struct TrafficKind {
    Traffic traffic;
    int TileStats::*code;
    /// Each frame moves one group, by as many points as there are groups.
    int numGroups;
    std::unique_ptr<Agent> (*newAgent)(CityView& view);
    /// Where an agent goes that cannot go on.
    std::optional<GridPoint> (*randomCell)(const CityMap& map, Random& random);
};

template <class Kind>
std::unique_ptr<Agent> newAgent(CityView& view) {
    return std::make_unique<Kind>(view);
}

extern const TrafficKind walkerTraffic;
extern const TrafficKind horseTraffic;
extern const TrafficKind animalTraffic;
extern const TrafficKind boatTraffic;

/// Moves the agents of one kind from tile to tile for as long as it lives. They see an edit of the
/// map when they next change their cell.
class TrafficManager {
public:
    using UpdateGroup = std::vector<std::unique_ptr<Agent>>;

    /// A cell that the kind cannot use yields no agent.
    TrafficManager(const TrafficKind& kind, CityView& view, const SpawnList& cells);

    const std::vector<UpdateGroup>& traffic() const { return groups; }

private:
    int codeAt(GridPoint cell) const;
    bool takeRoute(Agent& agent, GridPoint cell, int entryPoint) const;
    bool takeAnyRoute(Agent& agent, GridPoint cell) const;
    void changeCell(Agent& agent) const;
    void advance();

    const TrafficKind& kind;
    City& city;
    const RouteModel model;
    std::vector<UpdateGroup> groups;
    std::size_t groupIndex = 0;
    Scope scope;
};

/// The first of the routes, but with odds of 1 in `oneIn` any of the others.
const Route* favourFirst(Agent::Routes routes, int oneIn, Random& random);
const Route* anyRoute(Agent::Routes routes, Random& random);

}  // namespace varnholt
