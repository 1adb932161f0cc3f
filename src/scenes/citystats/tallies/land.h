#pragma once

#include "core/constants.h"

#include <array>

namespace varnholt {

struct CityMap;

/// What the USAGE and ECOLOGY tabs tell apart on the map.
enum class LandKind : unsigned char {
    Transportation,
    Residential,
    Commercial,
    Industrial,
    Trees,
    Landscape,
    Decorations,
    Community,
    Utilities,
    Military,
    Farming,
    Water,
};

/// The key of its translation.
const char* toText(LandKind kind);

template <class Row>
struct PerLandKind {
    std::array<Row, static_cast<std::size_t>(LandKind::Water) + 1> rows;

    Row& operator[](LandKind kind) { return rows[static_cast<std::size_t>(kind)]; }
    const Row& operator[](LandKind kind) const { return rows[static_cast<std::size_t>(kind)]; }
};

inline constexpr double mapTiles = _maxTilesX * _maxTilesY;

struct LandUseRow {
    double number = 0;
    double tiles = 0;
};

/// Water is no use of land, so its row stays empty.
struct LandUse : PerLandKind<LandUseRow> {
    /// Also by buildings of a type without a row.
    double usedTiles = 0;
};

LandUse tallyLandUse(const CityMap& map);

struct EcologyRow {
    double number = 0;
    double pollution = 0;
    double ecology = 0;
};

/// Trees and landscapes that do not clean count as decorations.
PerLandKind<EcologyRow> tallyEcology(const CityMap& map);

}  // namespace varnholt
