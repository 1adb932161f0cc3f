#pragma once

#include "city/model/queries.h"
#include "platform/display/fwd.h"
#include "platform/time/scope.h"

#include <list>

namespace varnholt {

class CityView;
class Fleet;
class Mover;

/// A trading ship. It sails from cell to cell, and pays whenever it is seen to put in at a dock.
class Ship {
public:
    Ship(Fleet& fleet, GridPoint home, const ShipSpawn& spawn, Millis timeToSpawn);
    ~Ship();

    /// The anchor of the dock that sent it out.
    const GridPoint home;

    /// The cell that it lies in or is sailing to.
    GridPoint cell() const { return claimed; }

private:
    static constexpr int movesBetweenDockings = 3;

    bool isSortable() const;
    void face(int direction);
    void depart(int direction);
    void doMove(int direction);
    void sailOn();
    void watchForBridges();
    void onArrive();
    void dockShip();
    void wait(Action then);
    void settleAmongBuildings();
    void followDepth();

    Fleet& fleet;
    CityView& view;
    GridPoint claimed;
    int heading;
    int canDockCountdown = movesBetweenDockings;
    /// False near bridges, which must cover it.
    bool intoBuildingsGroup = true;
    Handle<Image> graphic;
    Vec2 lastSorted;
    Task sorting;
    Scope bridgeTimers;
    Scope scope;
};

/// The ships of the docks, one for each.
class Fleet {
public:
    Fleet(CityView& view, Mover& mover) : view(view), mover(mover) {}

    /// Gives a ship to each dock anchored in `area` that has none and has a way out. A ship whose
    /// dock is gone goes too.
    void launch(const TileArea& area);
    void clear() { all.clear(); }
    const std::list<Ship>& ships() const { return all; }

private:
    friend class Ship;

    CityView& view;
    Mover& mover;
    std::list<Ship> all;
};

}  // namespace varnholt
