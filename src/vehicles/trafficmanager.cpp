/*
 * Moves all agents of one kind along the routes that the tiles offer. The constructor gives each
 * agent a route, a random point on it and a group; each frame then advances one group. When an
 * agent runs off the end of its route, changeCell leads it into the neighbouring cell or, failing
 * that, to a random one. An agent's position is its base plus the place of its route point, so the
 * base must be renewed with each change of cell.
 */
#include "vehicles/trafficmanager.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "platform/random.h"
#include "vehicles/directions.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

// Half a tile height above the cell's centre. The offset is part of the base, so an agent keeps
// its distance from the route's line in every cell.
Vec2 basePoint(GridPoint cell, const Agent& agent) {
    return centreOf(cell) - Vec2{0, _tileH / 2} + agent.offset;
}

}  // namespace

TrafficManager::TrafficManager(const TrafficKind& kind, CityView& view, const SpawnList& cells)
    : kind(kind), city(view.city), model(kind.traffic), groups(kind.numGroups),
      scope(city.mapScope.scheduler()) {
    // Counts only agents that found a route, so serials have no gaps. With 4 groups, agents 0, 4
    // and 8 share the first.
    std::size_t dealt = 0;
    for (const GridPoint cell : cells) {
        std::unique_ptr<Agent> agent = kind.newAgent(view);
        if (!takeAnyRoute(*agent, cell)) {
            if (kind.traffic == Traffic::Animals)
                city.console.print(RouteModel::hasTile(codeAt(cell)) ? "bad animal 1"
                                                                     : "bad animal 2");
            continue;
        }
        agent->serial = static_cast<int>(dealt);
        agent->point = city.random.between(0, static_cast<int>(agent->route->path.size()) - 1);
        agent->base = basePoint(cell, *agent);
        agent->position = agent->base + agent->routePoint().place;
        agent->started();
        groups[dealt++ % groups.size()].push_back(std::move(agent));
    }
    if (dealt > 0)
        scope.onFrame([this] { advance(); });
}

int TrafficManager::codeAt(GridPoint cell) const {
    // Off the map the code is 0. The kind's member pointer selects which field of the tile is
    // read.
    return isOnMap(cell.x, cell.y) ? city.tileStats(cell).*kind.code : 0;
}

// On failure the agent is left untouched, so its old route stays usable. The point is not adapted
// to the new route here.
bool TrafficManager::takeRoute(Agent& agent, GridPoint cell, int entryPoint) const {
    const Agent::Routes routes = model.routesOf(codeAt(cell), entryPoint);
    if (routes.empty())
        return false;
    agent.route = agent.chooseRoute(routes, cell, entryPoint);
    agent.tile = cell;
    return true;
}

bool TrafficManager::takeAnyRoute(Agent& agent, GridPoint cell) const {
    const std::vector<int> entryPoints = model.entryPointsOf(codeAt(cell));
    const int last = static_cast<int>(entryPoints.size()) - 1;
    // With no entry points `last` is -1, and the test stops before a draw from an empty range.
    return last >= 0 && takeRoute(agent, cell, entryPoints[city.random.between(0, last)]);
}

// The exit of the old route serves as the entry of the next, which joins the two. After a jump to
// a random cell boats still keep that entry, while other kinds take any that the cell has.
void TrafficManager::changeCell(Agent& agent) const {
    const int exitPoint = agent.route->exitPoint;
    GridPoint cell = stepped(agent.tile, directionOfExit(exitPoint));
    if (!takeRoute(agent, cell, exitPoint)) {
        if (kind.traffic == Traffic::Walkers)
            city.console.print(fmt::format("invalid person at {},{}", cell.x, cell.y));
        // Where no route is to be had, it runs its old one there and then tries again.
        cell = kind.randomCell(city, city.random).value_or(agent.tile);
        if (kind.traffic == Traffic::Boats)
            takeRoute(agent, cell, exitPoint);
        else
            takeAnyRoute(agent, cell);
    }
    agent.base = basePoint(cell, agent);
    agent.changedCell();
}

void TrafficManager::advance() {
    const GameStats& stats = city.gameStats;
    // Moving one of n groups by n points per frame makes each agent average one point a frame.
    groupIndex = (groupIndex + 1) % groups.size();
    for (const auto& member : groups[groupIndex]) {
        Agent& agent = *member;
        const auto [x, y] = agent.position;
        agent.isInWindow = x > stats.xMinScreen && x < stats.xMaxScreen && y > stats.yMinScreen &&
                           y < stats.yMaxScreen;

        agent.willAdvance(kind.numGroups);
        agent.point += kind.numGroups;
        if (const int length = static_cast<int>(agent.route->path.size()); agent.point >= length) {
            // The surplus carries over: point 29 of 30 plus 4 is 33, so the agent goes on at point
            // 3. Since points are not checked against the new path, a route needs at least as many
            // points as there are groups.
            agent.point -= length;
            changeCell(agent);
        }
        agent.position = agent.base + agent.routePoint().place;
        agent.advanced();
    }
}

const Route* anyRoute(Agent::Routes routes, Random& random) {
    return routes[random.between(0, static_cast<int>(routes.size()) - 1)];
}

// With `oneIn` 3 the first route has odds of 2 in 3, and two others would have 1 in 6 each. A
// single route is returned early, so the rest is never empty when drawn from.
const Route* favourFirst(Agent::Routes routes, int oneIn, Random& random) {
    if (routes.size() == 1 || random.between(1, oneIn) > 1)
        return routes.front();
    return anyRoute(routes.subspan(1), random);
}

}  // namespace varnholt
