#pragma once

#include "city/model/building.h"
#include "city/model/grid.h"
#include "platform/time/scope.h"

#include <vector>

namespace varnholt {

class City;

/// Every tile that the open tool has changed, as it was before. It hears the model's edits by
/// itself.
class UndoCache {
public:
    UndoCache(City& city, Scheduler& scheduler);

    struct Move {
        /// The first change gave the tile something, and did not take something away.
        bool added = false;
        Building restore;
    };

    /// In the order of their first change.
    const std::vector<Move>& uiMoves() const { return moves; }
    int countAdded() const;

    /// Call it before a change. Only a tile's first change is recorded.
    void record(int x, int y, bool added);

    /// Puts every tile back, has it redrawn, and forgets it.
    void redrawFromCache();

    /// Keeps the changes.
    void clear();

private:
    /// As `record`, but a second change first brings back a tree that the first one felled.
    void addMoveToCache(int x, int y, bool added);
    void putBack(const Building& earlier);

    City& city;
    std::vector<Move> moves;
    /// A tile's place in `moves`, from 1.
    Grid<int> places;
    Scope scope;
};

}  // namespace varnholt
