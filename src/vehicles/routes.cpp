/*
 * Turns a table of 24 hand-laid ways across a tile into paths with one point a frame, and sorts
 * them by tile code and entry point. The constructor does all the work for one kind of traffic:
 * sample cuts each plan into points at that traffic's speed, and offersOf says which route numbers
 * a tile offers. Lookups then only hand out pointers to the finished routes.
 */
#include "vehicles/routes.h"

#include "core/constants.h"
#include "platform/time/easing.h"

#include <algorithm>

namespace varnholt {

namespace {

/// Points of the tile's box of 100 by 50, numbered from 1: four on the edges, four just inside
/// them, the centre, four towards the corners, the four places where a horse stops and the four
/// by which it swerves.
constexpr std::array<Vec2, 21> vertices{{{74, 10}, {24, 35}, {25, 10}, {75, 35}, {67, 13}, {32, 31},
                                         {32, 13}, {67, 31}, {50, 22}, {50, 14}, {33, 22}, {50, 29},
                                         {65, 22}, {54, 27}, {44, 27}, {44, 21}, {54, 21}, {56, 28},
                                         {43, 28}, {43, 22}, {56, 22}}};
constexpr int firstCornerVertex = 10;
constexpr int rightCornerVertex = 13;

constexpr bool isStoppingPlace(int vertex) {
    return vertex >= 14 && vertex <= 17;
}
/// Points, and so frames, for which a horse stands.
constexpr int pauseLength = 300;

// The last step of a plan needs no direction, since no leg starts there.
struct Step {
    int vertex;
    /// Of the way to the next vertex.
    int direction = 0;
};

struct Plan {
    int exitPoint;
    std::vector<Step> steps;
};

// The place in this list is the route's number, which offersOf uses, so the order must stay. Ends
// meet across tiles: exit 1 is at vertex 2, (24, 35), and entry 1 at vertex 1, (74, 10). The next
// tile lies 50 to the left and 25 lower, so both are the same spot.
std::vector<Plan> routePlans() {
    return {// 1 to 4: into a dead end and back.
            {3, {{1, 7}, {9, 3}, {1}}},
            {4, {{4, 1}, {9, 5}, {4}}},
            {1, {{2, 3}, {9, 7}, {2}}},
            {2, {{3, 5}, {9, 1}, {3}}},
            // 5 to 12: the turns.
            {2, {{1, 7}, {5, 8}, {10, 8}, {7, 1}, {3}}},
            {3, {{4, 1}, {8, 2}, {13, 2}, {5, 3}, {1}}},
            {4, {{2, 3}, {6, 4}, {12, 4}, {8, 5}, {4}}},
            {1, {{3, 5}, {7, 6}, {11, 6}, {6, 7}, {2}}},
            {4, {{1, 7}, {5, 6}, {13, 6}, {8, 5}, {4}}},
            {1, {{4, 1}, {8, 8}, {12, 8}, {6, 7}, {2}}},
            {2, {{2, 3}, {6, 2}, {11, 2}, {7, 1}, {3}}},
            {3, {{3, 5}, {7, 4}, {10, 4}, {5, 3}, {1}}},
            // 13 to 16: straight on.
            {1, {{1, 7}, {2}}},
            {2, {{4, 1}, {3}}},
            {3, {{2, 3}, {1}}},
            {4, {{3, 5}, {4}}},
            // 17 to 20: straight on, with a stop at the roadside.
            {1, {{1, 7}, {14, 7}, {14, 7}, {2}}},
            {2, {{4, 1}, {15, 1}, {15, 1}, {3}}},
            {3, {{2, 3}, {16, 3}, {16, 3}, {1}}},
            {4, {{3, 5}, {17, 5}, {17, 5}, {4}}},
            // 21 to 24: straight on, by a swerve.
            {1, {{1, 7}, {18, 7}, {2}}},
            {2, {{4, 1}, {19, 1}, {3}}},
            {3, {{2, 3}, {20, 3}, {1}}},
            {4, {{3, 5}, {21, 5}, {4}}}};
}

/// The numbers of the routes that a tile offers, for each entry point.
using Offers = std::array<std::vector<int>, 4>;

// An empty list closes that side. Code 5, a bend, takes entry 1 by route 5 to exit 2, and entry 4
// by route 12 to exit 3.
Offers offersOf(int code, Traffic traffic) {
    const bool stops = traffic == Traffic::Horses;
    switch (code) {
    case 1:
        return {{{1}, {}, {}, {}}};
    case 2:
        return {{{}, {2}, {}, {}}};
    case 3:
        return {{{}, {}, {3}, {}}};
    case 4:
        return {{{}, {}, {}, {4}}};
    case 5:
        return {{{5}, {}, {}, {12}}};
    case 6:
        return {{{9}, {6}, {}, {}}};
    case 7:
        return {{{}, {10}, {7}, {}}};
    case 8:
        return {{{}, {}, {11}, {8}}};
    case 9:
        return {{{13, 9}, {6, 10}, {15, 7}, {}}};
    case 10:
        return {{{}, {10, 14}, {7, 11}, {16, 8}}};
    case 11:
        return {{{13, 5}, {}, {15, 11}, {8, 12}}};
    case 12:
        return {{{5, 9}, {14, 6}, {}, {16, 12}}};
    case 13:
        // Horse::chooseRoute picks index 0 or 1 on these pieces, so the route with the stop has to
        // stay second.
        return stops ? Offers{{{13, 17, 21}, {}, {15, 19, 23}, {}}} : Offers{{{13}, {}, {15}, {}}};
    case 14:
        return stops ? Offers{{{}, {14, 18, 22}, {}, {16, 20, 24}}} : Offers{{{}, {14}, {}, {16}}};
    default:
        break;
    }
    // 15 is a lone tile on land, but open water to a boat.
    if (code == 15 && traffic != Traffic::Boats)
        return {{{5}, {6}, {7}, {8}}};
    // Open on all four sides: straight on first, then the two turns.
    return {{{13, 5, 9}, {14, 6, 10}, {15, 7, 11}, {16, 8, 12}}};
}

/// Map units a frame.
double baseSpeedOf(Traffic traffic) {
    return traffic == Traffic::Walkers ? 0.175 : traffic == Traffic::Boats ? 0.2 : 0.25;
}

Vec2 placeOf(int vertex, Traffic traffic) {
    const bool swingsWide = traffic == Traffic::Horses && vertex == rightCornerVertex;
    // Half a tile's width comes off x, because the vertices count from the left edge of the box
    // and the paths from the tile's top corner.
    return vertices[vertex - 1] + Vec2{(swingsWide ? 2 : 0) - _tileW / 2, 0};
}

Route sample(Plan plan, Traffic traffic) {
    // Boats cut the corners: route 5 shrinks from vertices 1, 5, 10, 7, 3 to 1, 5, 7, 3. The step
    // at 5 keeps its direction, 8, which still fits the longer leg.
    if (traffic == Traffic::Boats)
        std::erase_if(plan.steps, [](Step step) {
            return step.vertex >= firstCornerVertex && step.vertex <= rightCornerVertex;
        });

    Route route{plan.exitPoint, {}};
    for (std::size_t i = 0; i + 1 < plan.steps.size(); ++i) {
        const Step step = plan.steps[i];
        const Vec2 from = placeOf(step.vertex, traffic);
        const Vec2 way = placeOf(plan.steps[i + 1].vertex, traffic) - from;
        const bool setsOff = isStoppingPlace(step.vertex);
        const bool slowsDown = isStoppingPlace(plan.steps[i + 1].vertex);
        // A stop is written as the same vertex twice. The leg between has no length, so it becomes
        // a run of equal points with the animation off.
        if (setsOff && slowsDown) {
            route.path.insert(route.path.end(), pauseLength + 1, {from, step.direction, false});
            continue;
        }
        // Setting off takes twice the frames, as the horse gathers speed from a stand.
        const double length = way.length() * (setsOff ? 2 : 1);
        // Route 13 is about 55.9 units long, which makes 319 points for a walker and 223 for a
        // horse. A very short leg still gets one point, which also keeps the division below from
        // meeting zero.
        const int count = std::max(static_cast<int>(length / baseSpeedOf(traffic)), 1);
        // Starts at 1, because the leg's first vertex is already the end of the leg or tile
        // before; a point 0 would hold the traveller there for an extra frame.
        for (int point = 1; point <= count; ++point) {
            const double time = static_cast<double>(point) / count;
            const double share = setsOff     ? easing::inSine(time)
                                 : slowsDown ? easing::outSine(time / 1.25)
                                             : time;
            route.path.push_back({from + way * share, step.direction});
        }
    }
    return route;
}

}  // namespace

RouteModel::RouteModel(Traffic traffic) {
    // All routes must be in place before the tiles are filled: the tiles keep pointers into this
    // vector, and growing it later would leave them dangling.
    for (Plan& plan : routePlans())
        routes.push_back(sample(std::move(plan), traffic));
    for (int code = 1; code <= highestCode; ++code) {
        const Offers offers = offersOf(code, traffic);
        for (std::size_t entry = 0; entry < offers.size(); ++entry)
            for (const int number : offers[entry])
                tiles[code - 1][entry].push_back(&route(number));
    }
}

std::span<const Route* const> RouteModel::routesOf(int code, int entryPoint) const {
    // An unknown code gives an empty span. The entry point is not checked and has to be from 1 to
    // 4.
    if (!hasTile(code))
        return {};
    return tiles[code - 1][entryPoint - 1];
}

// In rising order; code 9, which is closed to entry 4, gives 1, 2 and 3.
std::vector<int> RouteModel::entryPointsOf(int code) const {
    std::vector<int> entryPoints;
    for (int entryPoint = 1; entryPoint <= 4; ++entryPoint)
        if (!routesOf(code, entryPoint).empty())
            entryPoints.push_back(entryPoint);
    return entryPoints;
}

}  // namespace varnholt
