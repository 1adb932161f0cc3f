#include "support/densecity.h"

#include "city/model/editing.h"
#include "city/model/placement.h"
#include "support/testcity.h"

namespace varnholt::test {
namespace {

constexpr int streetSpacing = 10;
constexpr TileArea river{1, 123, _maxTilesX, 127};

void shapeLand(City& city, Random& random) {
    for (const auto [x, y] : wholeMap) {
        Building& tile = city.buildings(x, y);
        tile.isWater = river.contains(x, y);
        tile.noise = (tile.isWater ? random.between(35, 42) : random.between(46, 54)) / 100.0;
        tile.groundType = (x / 50 + y / 50 * 4) % (_maxGroundTextures + 1);
    }
}

/// Every third street is a path. Those along y cross the river on bridges.
void layStreets(City& city, Random& random) {
    for (int line = streetSpacing; line < _maxTilesX; line += streetSpacing) {
        const bool isPath = line / streetSpacing % 3 == 0;
        const int props = random.between(0, 5);
        for (const TileArea& street :
             {TileArea{line, 1, line, _maxTilesY}, TileArea{1, line, _maxTilesX, line}})
            for (const auto [x, y] : street) {
                Building& tile = city.buildings(x, y);
                if (!(isPath ? tile.isPath : tile.isRoad))
                    (isPath ? addPath : addRoad)(city, x, y);
                tile.roadLevel = tile.isBridge() ? 0 : props;
            }
    }
}

bool isClear(const City& city, const TileArea& area) {
    for (const GridPoint at : area)
        if (city.buildings(at).hasWay())
            return false;
    return true;
}

void fillBlocks(City& city, Random& random) {
    std::vector<BuildingId> small;
    std::vector<BuildingId> large;
    for (const BuildingSpec& spec : city.catalogue._building_Specs())
        if (spec.display && spec.type != BuildingType::Admin && !isBuildingALandscape(spec.name))
            (spec.size == 1 ? small : large).push_back(city.ids.intern(spec.name));

    // From the far corner back, so that the tile at hand can be the anchor of any footprint.
    for (int x = _maxTilesX; x >= 1; --x)
        for (int y = _maxTilesY; y >= 1; --y) {
            const auto& kinds = random.between(1, 4) == 1 ? large : small;
            const BuildingId id = kinds[random.next() % kinds.size()];
            const TileArea area = footprint(x, y, id.size());
            if (city.buildings(x, y).isWater != id.spec().onWater ||
                !canPlace(city, x, y, {.building = id, .isNew = true}) || !isClear(city, area))
                continue;
            addBuilding(city, x, y, id, random.between(0, maxUpgrade));
            city.buildings(x, y).mirrorBuilding = random.between(0, 1) == 1;
            for (const GridPoint at : area)
                city.tileStats(at).isBuilding = true;
        }
}

}  // namespace

void buildDenseCity(City& city, std::uint64_t seed) {
    Random random(seed);
    unlockAllLand(city.gameStats);
    city.clearWorld();
    shapeLand(city, random);
    layStreets(city, random);
    fillBlocks(city, random);
    city.finishMap();
}

}  // namespace varnholt::test
