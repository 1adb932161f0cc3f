/*
 * Sends one ship out from each dock and keeps it sailing from cell to cell. A move begins in
 * doMove, the mover calls onArrive at its end, and from there the ship either sails on or docks,
 * waits and departs again. Ships avoid each other through the cells they claim, which sailOn
 * gathers from the fleet. Meanwhile followDepth shifts the picture between the boat layer and the
 * buildings, as the bridge flag tells it.
 */
#include "vehicles/ships.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/random.h"
#include "utils/helpers.h"
#include "vehicles/gait.h"
#include "vehicles/mover.h"
#include "vehicles/shipcourse.h"

#include <algorithm>

namespace varnholt {

namespace {

constexpr Millis moveTime = 7500ms;
/// From the centre of its cell to that of its picture.
constexpr Vec2 lift{0, -26};
/// How far it sails before its place among the buildings is found anew.
constexpr Vec2 sortingStep{7.5, 3.75};
constexpr int leastSortingFrameRate = 15;

}  // namespace

Ship::Ship(Fleet& fleet, GridPoint home, const ShipSpawn& spawn, Millis timeToSpawn)
    : home(home), fleet(fleet), view(fleet.view), claimed{spawn.x, spawn.y},
      heading(spawn.direction), bridgeTimers(view.city.mapScope.scheduler()),
      scope(view.city.mapScope.scheduler()) {
    Group& layer = *view.layers.boatDisplayGroup;
    graphic =
        layer.addImage(vehiclePicture(layer.display(), "ship", heading), centreOf(claimed) + lift);
    graphic->setScale(0.5);
    settleAmongBuildings();
    scope.after(timeToSpawn, [this] { depart(heading); });
}

// The mover's callback holds this ship, so the move is cancelled before the picture goes.
Ship::~Ship() {
    fleet.mover.cancel(graphic);
    graphic.remove();
}

bool Ship::isSortable() const {
    return view.city.gameStats.avgFPS >= leastSortingFrameRate;
}

void Ship::face(int direction) {
    heading = direction;
    graphic->picture = vehiclePicture(graphic->display(), "ship", heading);
}

// Chooses the layer for the whole voyage by the present frame rate. With the countdown at 3, the
// ship can dock again on its third arrival at the earliest.
void Ship::depart(int direction) {
    if (isSortable())
        sorting = scope.onFrame([this] { followDepth(); });
    else
        view.layers.boatDisplayGroup->insert(graphic);
    canDockCountdown = movesBetweenDockings;
    doMove(direction);
}

void Ship::doMove(int direction) {
    // The water behind it, or before its berth, may have been filled in meanwhile.
    const GridPoint next = stepped(claimed, direction);
    if (!isOnMap(next.x, next.y) || !view.city.buildings(next).isWater) {
        wait([this] { sailOn(); });
        return;
    }
    face(direction);
    // Claimed before the picture moves, so that other ships already steer clear of the target; the
    // cell left behind is free at once. The bridge check below needs the new cell and the new
    // heading.
    claimed = next;
    canDockCountdown = std::max(canDockCountdown - 1, 0);
    watchForBridges();
    // Headings 4 and 8 take 11.25 s for a cell, the others 7.5 s.
    const bool sailsAcrossScreen = heading == 4 || heading == 8;
    fleet.mover.add(graphic, centreOf(claimed) + lift, moveTime * (sailsAcrossScreen ? 1.5 : 1),
                    nullptr, [this] { onArrive(); });
}

void Ship::sailOn() {
    std::vector<GridPoint> taken;
    for (const Ship& ship : fleet.ships())
        taken.push_back(ship.cell());
    doMove(getNewDirection(getExits(view.city, claimed, taken), heading, view.city.random));
}

// Near a bridge the flag drops at once, but it rises again only 11.25 s after a move that is clear
// of bridges, when the ship is well into its next one.
void Ship::watchForBridges() {
    if (meetsBridge(view.city, claimed, heading)) {
        // A timer left from an earlier clear move would otherwise raise the flag under the bridge.
        // These timers have a scope of their own, so that cancelling them leaves the ship's waits
        // alone.
        bridgeTimers.cancelAll();
        intoBuildingsGroup = false;
    } else if (!intoBuildingsGroup && isSortable()) {
        bridgeTimers.after(1.5 * moveTime, [this] { intoBuildingsGroup = true; });
    }
}

void Ship::onArrive() {
    if (canDockCountdown == 0 && dockAt(view.city, claimed))
        dockShip();
    else
        sailOn();
}

// Runs again after a wait if the dock has no way out. By then the dock may be gone, so it is
// looked up anew. Payment comes after both checks, so a ship that has to retry is paid once.
void Ship::dockShip() {
    // Otherwise followDepth would go on changing the layer and depth of the moored ship.
    sorting.cancel();
    const auto dock = dockAt(view.city, claimed);
    if (!dock) {
        depart(heading);
        return;
    }
    const auto wayOut = getShipSpawnOrientation(view.city, dock->x, dock->y);
    if (!wayOut) {
        wait([this] { dockShip(); });
        return;
    }

    GameStats& stats = view.city.gameStats;
    if (stats.myMap && view.tile(claimed).isVisible()) {
        const double reward = dockingReward(stats.level);
        stats.addMoney(reward);
        view.animateText(claimed.x, claimed.y, "$" + comma_value(reward), 250ms);
    }
    if (isSortable())
        settleAmongBuildings();
    else
        view.layers.boatDisplayGroup->insert(graphic);
    face(wayOut->direction);
    wait([this] { depart(heading); });
}

void Ship::wait(Action then) {
    scope.after(Millis(view.city.random.between(5000, 10'000)), std::move(then));
}

// Takes the depth from the cell and not from the picture, which the lift has moved off the cell's
// centre.
void Ship::settleAmongBuildings() {
    lastSorted = graphic->position();
    graphic->z = depthAt(centreOf(claimed)) + _tileH / 2;
    view.insertIntoBuildingsGroup(graphic);
}

void Ship::followDepth() {
    if (!intoBuildingsGroup) {
        if (graphic->parent() != view.layers.boatDisplayGroup.get())
            view.layers.boatDisplayGroup->insert(graphic);
        return;
    }
    const Vec2 moved = graphic->position() - lastSorted;
    // Moving far enough along either axis is enough: 8 across and 1 down sorts the ship again, 7
    // across and 3 down does not.
    if (std::abs(moved.x) < sortingStep.x && std::abs(moved.y) < sortingStep.y)
        return;
    lastSorted = graphic->position();
    const bool passesBeforeDock = view.city.buildings(claimed).building == "i41";
    graphic->z = depthAt(lastSorted) + _tileH / 2 + (passesBeforeDock ? _tileH : 0);
    view.insertIntoBuildingsGroup(graphic);
}

void Fleet::launch(const TileArea& area) {
    const auto holdsDock = [this](GridPoint at) {
        const Building& tile = view.city.buildings(at);
        return tile.hasBuilding() && isDock(tile.building.name());
    };
    // Comes first, so that a dock is matched only against ships whose home still stands.
    std::erase_if(all, [&](const Ship& ship) { return !holdsDock(ship.home); });

    Millis timeToSpawn = 5s;
    for (const GridPoint at : area) {
        if (!holdsDock(at) || std::ranges::find(all, at, &Ship::home) != all.end())
            continue;
        if (const auto spawn = getShipSpawnOrientation(view.city, at.x, at.y)) {
            // The list never moves its ships, which their callbacks rely on, as they hold the
            // ship's address. The first new ship departs after 5 s, the next after 6 s; docks
            // without a way out use up no second.
            all.emplace_back(*this, at, *spawn, timeToSpawn);
            timeToSpawn += 1s;
        }
    }
}

}  // namespace varnholt
