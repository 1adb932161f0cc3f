/*
 * Sorts what stands on the map into land kinds, once by the room it takes and once by what it
 * pollutes or cleans. Both tallies visit every tile and pick the row through kindOf, whose two
 * overloads differ in whether trees and landscapes get rows of their own. A type without a kind
 * gets no row in the ecology tally, while its tiles still count as used land.
 */
#include "scenes/citystats/tallies/land.h"

#include "city/model/citymap.h"
#include "city/model/pollution.h"
#include "core/textkey.h"

#include <algorithm>
#include <optional>

namespace varnholt {

namespace {

std::optional<LandKind> kindOf(BuildingType type) {
    switch (type) {
    case BuildingType::Residential:
        return LandKind::Residential;
    case BuildingType::Commercial:
        return LandKind::Commercial;
    case BuildingType::Industrial:
        return LandKind::Industrial;
    case BuildingType::Farming:
        return LandKind::Farming;
    case BuildingType::Community:
        return LandKind::Community;
    case BuildingType::Utilities:
        return LandKind::Utilities;
    case BuildingType::Decorations:
        return LandKind::Decorations;
    case BuildingType::Military:
        return LandKind::Military;
    default:
        return std::nullopt;
    }
}

/// With trees and landscapes apart from the other decorations.
std::optional<LandKind> kindOf(const BuildingId& id) {
    // Asked before the type, which would put trees and landscapes under whatever their spec says.
    if (id.isTree())
        return LandKind::Trees;
    return id.isLandscape() ? LandKind::Landscape : kindOf(id.spec().type);
}

}  // namespace

const char* toText(LandKind kind) {
    // Indexed by LandKind, so the words must keep the order of the enum.
    constexpr PerLandKind<const char*> words{
        {textKey("transportation"), textKey("residential"), textKey("commercial"),
         textKey("industrial"), textKey("trees"), textKey("landscape"), textKey("decorations"),
         textKey("community"), textKey("utilities"), textKey("military"), textKey("farming"),
         textKey("water")}};
    return words[kind];
}

LandUse tallyLandUse(const CityMap& map) {
    LandUse tally;
    const auto add = [&tally](LandKind kind, double tiles) {
        ++tally[kind].number;
        tally[kind].tiles += tiles;
    };
    for (const GridPoint at : wholeMap) {
        const Building& tile = map.buildings(at);
        double tiles = 0;
        if (tile.hasBuilding()) {
            // A building of size 3 takes 9 tiles; a tree takes 1 whatever its size.
            tiles = tile.building.isTree() ? 1 : tile.size() * tile.size();
            // Admin has no kind in kindOf, so it is added to the community row by hand.
            // tallyEcology has no such step and skips it.
            if (tile.spec().type == BuildingType::Admin)
                add(LandKind::Community, tiles);
            else if (const auto kind = kindOf(tile.building))
                add(*kind, tiles);
        }
        if (tile.hasWay())
            add(LandKind::Transportation, 1);
        // A tile with both a way and a building feeds both rows, but counts as just 1 used tile.
        tally.usedTiles += tile.hasWay() ? 1 : tiles;
    }
    tally.usedTiles = std::min(tally.usedTiles, mapTiles);
    return tally;
}

PerLandKind<EcologyRow> tallyEcology(const CityMap& map) {
    PerLandKind<EcologyRow> tally;
    for (const GridPoint at : wholeMap) {
        const Building& tile = map.buildings(at);
        // No `continue` here: a building on water is still tallied below.
        if (tile.isWater) {
            ++tally[LandKind::Water].number;
            tally[LandKind::Water].ecology += ecologyOfWater;
        }
        // The sign in the spec chooses the row and the column; the live figure is what gets
        // summed.
        const bool cleans = tile.spec().pollution < 0;
        const auto kind = cleans ? kindOf(tile.building) : kindOf(tile.spec().type);
        if (!kind)
            continue;
        EcologyRow& row = tally[*kind];
        ++row.number;
        // Cleaning is negative pollution, so a live figure of -5 adds 5 to the ecology.
        if (cleans)
            row.ecology -= tile.rt_pollution;
        else
            row.pollution += tile.rt_pollution;
    }
    return tally;
}

}  // namespace varnholt
