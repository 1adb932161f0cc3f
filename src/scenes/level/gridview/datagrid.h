#pragma once

#include "city/model/grid.h"
#include "city/model/tilestats.h"
#include "platform/maths.h"

#include <optional>

namespace varnholt {

struct CityMap;

enum class DataMap : unsigned char {
    Ecology,
    Pollution,
    Happiness,
    Residents,
    Employment,
    LandValue,
    Income,
    Police,
    Fire,
    Health,
    Education,
    Religion,
    Military,
    Upgrades,
};

/// How a tile shows on a data map.
struct Shade {
    Colour colour;
    /// From 0 to 1.
    double strength = 0;
};

/// The figures behind the data maps, as the city stood when it was made.
class DataGrid {
public:
    explicit DataGrid(const CityMap& map);

    /// Nothing where the map has no value. x and y from 1 to 200.
    std::optional<Shade> shadeOf(DataMap shown, int x, int y) const;

private:
    /// What a building, or water, spreads over its surroundings.
    struct Influence {
        double happiness = 0;
        double landValue = 0;
        double residential = 0;
        double jobs = 0;
        double income = 0;

        friend bool operator==(const Influence&, const Influence&) = default;
    };

    struct Cell : Influence {
        double pollution = 0;
        double upgrade = 0;
        PerService<double> coverage;
    };

    void spread(GridPoint anchor, int size, const Influence& influence);
    void smooth(GridPoint anchor, int size);
    void findNormalisers();

    Grid<Cell> cells;

    // The figures that show at full strength.
    Influence largest;
    double worstHappiness = 0;
    double worstPollution = 0;
    double strongestPollution = 0;  ///< Whether dirty or clean.
};

}  // namespace varnholt
