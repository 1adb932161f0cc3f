#pragma once

#include "support/testcity.h"

#include <string>
#include <vector>

namespace varnholt::test {

/// Rows of tiles from top (low y) to bottom: "." land, "~" water, "R" road, "P" path, "=" and "-" a
/// road and a path on water, "t" a tree, "H" a house, "w" a wall.
using Picture = std::vector<std::string>;

/// A city with a handful of kinds whose figures are round, and do not follow the game's balance.
struct SmallCity : TestCity {
    /// Where the top left tile of a picture lies.
    static constexpr GridPoint origin{10, 10};

    explicit SmallCity(const Picture& picture = {});

    /// Adds to the map, with the joins and the statistics brought up to date.
    void draw(const Picture& picture, GridPoint at = origin);
    /// The tiles that the first picture covered, as they are now.
    Picture picture() const;
    Building& tile(int x, int y) { return city.buildings(x, y); }
    BuildingId id(std::string_view name) { return city.ids.intern(name); }
    void lockArea(int bx, int by);
    /// All the rebuilds, and a whole recalculation.
    void settle();

private:
    TileArea pictured;
};

}  // namespace varnholt::test
