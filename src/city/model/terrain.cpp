/*
 * Shapes a new island, or a new rim around a smaller saved map, from random noise. Heights are
 * worked out on a separate grid, smoothed, and then settled into tiles as water, bare land or
 * shore trees. For a new island, rivers are cut before the last smoothing, and corner trees wait
 * until the tiles are settled, since they depend on the water around them. Draws come from the
 * city's one random source, so changing their number or order changes the landscape that follows.
 */
#include "city/model/terrain.h"

#include "city/model/city.h"
#include "city/model/joins.h"
#include "city/model/savedmap.h"
#include "city/model/totals.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/random.h"
#include "platform/services/noise.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

using Heights = Grid<double>;

constexpr double deepestWater = 0.3;
/// Trees grow up to this far above the water level.
constexpr double shoreHeight = 0.06;
// Serves both axes, so the map has to be square.
constexpr double centre = _maxTilesX / 2.0;

/// Hills of three sizes, lifted in the middle so that the first land is open and dry, and sinking
/// into the sea along the edges.
class Relief {
public:
    explicit Relief(Random& random)
        : noise(random.next()), origin{random.fraction() * 256, random.fraction() * 256} {}

    /// From 0 to 1, in thousandths.
    double heightAt(int x, int y) const {
        const double hills = 0.32 * wave(x, y, 28) + 0.30 * wave(x, y, 13) + 0.10 * wave(x, y, 6);
        const double dx = std::abs(x - centre) / centre;
        const double dy = std::abs(y - centre) / centre;
        // Full within 0.11 of the half side from the middle and gone at 0.21. On a map of 200 that
        // is 11 and 21 tiles.
        const double home = std::clamp(2.1 - std::hypot(dx, dy) * 10, 0.0, 1.0);
        // Starts at 0.84 of the way to the edge and reaches 1 there.
        const double coast = std::max(0.0, (std::max(dx, dy) - 0.84) / 0.16);
        // In the very middle the hills keep a fifth of their size and the ground is lifted by
        // 0.095, which ends near 0.55 once scaled. At the edge, flat ground comes to about 0.26,
        // well under a water level of 0.41.
        const double value = hills * (1 - 0.8 * home) + 0.025 + 0.07 * home - 0.5 * coast * coast;
        return roundHalfUp((std::clamp(value, -1.0, 1.0) + 1) / 2 * 1000) / 1000;
    }

private:
    double wave(int x, int y, double tilesPerHill) const {
        return noise.at(origin.x + x / tilesPerHill, origin.y + y / tilesPerHill);
    }

    // Declared before origin, so the noise seed is drawn first.
    Noise noise;
    Vec2 origin;
};

double smoothNoise(const Heights& heights, int x, int y) {
    const double corners = heights(x - 1, y - 1) + heights(x + 1, y - 1) + heights(x - 1, y + 1) +
                           heights(x + 1, y + 1);
    const double sides =
        heights(x - 1, y) + heights(x + 1, y) + heights(x, y - 1) + heights(x, y + 1);
    // The weights add up to 1, so level ground keeps its height. A lone peak of 0.16 on ground at
    // 0 drops to 0.04.
    return corners / 16 + sides / 8 + heights(x, y) / 4;
}

void smooth(Heights& heights, const TileArea& spared = {}) {
    // Works in place: a tile already sees the smoothed heights of the neighbours swept before it,
    // so the sweep order is part of the result. The ring around the map is read but not changed.
    for (const auto [x, y] : wholeMap)
        if (!spared.contains(x, y))
            heights(x, y) = smoothNoise(heights, x, y);
}

void sinkCorners(Heights& heights, double waterLevel) {
    // Higher water sinks the corners more. At a corner, where the distance is about 2, a level of
    // 0.41 takes off about 0.03 and a level of 0.51 about 0.18.
    const double k = waterLevel == 0.41 ? 4 : (0.51 - waterLevel) * 10;
    for (const auto [x, y] : wholeMap) {
        const double distance = std::abs(x - centre) / centre + std::abs(y - centre) / centre;
        heights(x, y) = std::clamp(heights(x, y) - std::pow(distance / (4 + k), 2.5), 0.0, 0.75);
    }
}

// From 5 up to 9 tiles: a level of 0.45 passes two thresholds and gives 7.
int riverHalfWidth(double waterLevel) {
    int halfWidth = 5;
    for (const double level : {0.42, 0.44, 0.46, 0.48})
        if (waterLevel >= level)
            ++halfWidth;
    return halfWidth;
}

/// Cuts rivers from the edge inwards. The meander carries over from one river to the next.
class RiverCutter {
public:
    RiverCutter(Heights& heights, Random& random, const Console& console, double waterLevel)
        : heights(heights), random(random), console(console), waterLevel(waterLevel) {}

    void cut(GridPoint mouth, Side inland) {
        const bool alongY = stepY(inland) != 0;
        const int length = random.between(40, 80);
        console.print(fmt::format("river at {},{} length = {}", mouth.x, mouth.y, length));
        int halfWidth = riverHalfWidth(waterLevel);
        // Spreads the narrowing over the length. A river of 60 with a half width of 5 loses one
        // every 12 steps and ends a single tile wide. Fractions wait for the next whole step, so
        // the half width never falls below 0.
        const double narrowsEvery = static_cast<double>(length) / halfWidth;
        int sinceNarrowing = 0;
        int middle = alongY ? mouth.x : mouth.y;

        for (int step = 1; step <= length; ++step) {
            const int along =
                alongY ? mouth.y + stepY(inland) * step : mouth.x + stepX(inland) * step;
            // The clamp also brings in a mouth that was drawn at 0.
            middle = std::clamp(middle + shift(step), 1, _maxTilesX);
            if (++sinceNarrowing >= narrowsEvery) {
                --halfWidth;
                sinceNarrowing = 0;
            }
            // The bed lies 0.08 under the water in the middle and meets the water level four tiles
            // out. Beyond that the same formula raises a bank, 0.04 above the water at six tiles.
            const int last = std::min(middle + halfWidth, _maxTilesX);
            for (int across = std::max(middle - halfWidth, 1); across <= last; ++across)
                (alongY ? heights(across, along) : heights(along, across)) =
                    waterLevel - (0.08 - std::abs(across - middle) / 50.0);
        }
    }

private:
    int shift(int step) {
        if (random.between(1, 10) < 7)
            meander = std::clamp(meander + std::sin(step / 4.0) / 3 + random.between(-1, 1) / 5.0,
                                 -1.6, 1.6);
        // The limit of 1.6 rounds to 2, so the river moves at most two tiles sideways per step.
        return static_cast<int>(roundHalfUp(meander));
    }

    Heights& heights;
    Random& random;
    const Console& console;
    double waterLevel;
    double meander = 0;
};

Heights shapeIsland(Random& random, const Console& console, const TerrainOptions& options) {
    const Relief relief(random);
    Heights heights;
    // The ring outside the map gets a fixed height, so that smoothing can read all eight
    // neighbours of a border tile.
    for (const auto [x, y] : wholeGrid)
        heights(x, y) = isOnMap(x, y) ? relief.heightAt(x, y) : ringHeight;
    smooth(heights);
    smooth(heights);
    sinkCorners(heights, options.waterLevel);
    smooth(heights);
    if (options.addRivers) {
        RiverCutter rivers(heights, random, console, options.waterLevel);
        rivers.cut({random.between(0, 180), 1}, Side::Down);
        rivers.cut({random.between(20, 180), _maxTilesY}, Side::Up);
        rivers.cut({1, random.between(20, 180)}, Side::Right);
        rivers.cut({_maxTilesX, random.between(20, 180)}, Side::Left);
    }
    // Softens the river beds and their banks into the land around them.
    smooth(heights);
    return heights;
}

void plantTree(City& city, Building& tile, int number) {
    tile.building = city.ids.intern(fmt::format("t{}", number));
}

/// The kinds of tree change with the height above the water.
int pickShoreTree(Random& random, double height, double waterLevel) {
    struct Band {
        double above;
        int first;
        int last;
    };
    // Ordered from high to low, because the first band reached wins. With water at 0.41, a height
    // of 0.46 takes a tree from 55 to 57.
    constexpr Band bands[] = {{0.04, 55, 57}, {0.03, 58, 60}, {0.02, 61, 63}, {0.01, 64, 67}};
    for (const Band& band : bands)
        if (height >= waterLevel + band.above)
            return random.between(band.first, band.last);
    return random.between(69, 70);
}

void settleTile(City& city, Building& tile, double height, double waterLevel, double treeDensity) {
    // A height equal to the water level counts as water.
    tile.isWater = height <= waterLevel;
    tile.noise = tile.isWater ? std::max(height, deepestWater) : height;
    // Every fifth diagonal stays bare, and with it every tile on which a padlock may stand.
    if (!tile.isWater && (tile.gridX + tile.gridY) % landAreaSide != 0 &&
        height <= waterLevel + shoreHeight && treeDensity > city.random.between(0, 100) / 100.0)
        plantTree(city, tile, pickShoreTree(city.random, height, waterLevel));
}

void placeStartCity(City& city, const SavedMap& startCity) {
    readTiles(city, startCity);
    GameStats& stats = city.gameStats;
    // These counts are fixed numbers, not taken from the tiles just read.
    stats.totalBuildingsResidential = 0;
    stats.totalBuildingsCommercial = 0;
    stats.totalBuildingsIndustrial = 0;
    stats.totalBuildingsFarming = 1;
    stats.totalBuildingsUtilities = 3;
    stats.totalPathsPlaced = 17;
}

void clearMiddle(City& city) {
    // Frees a square of four by four tiles from trees and water, so that there is room to build.
    for (const GridPoint at : TileArea{99, 100, 102, 103}) {
        city.buildings(at).occupant() = {};
        city.buildings(at).isWater = false;
    }
}

/// Water with land on two neighbouring sides has the join indices 7 to 10, and trees 51 to 54 are
/// drawn to fit those corners.
void plantCornerTrees(City& city) {
    for (const auto [x, y] : wholeMap) {
        Building& tile = city.buildings(x, y);
        if (x % landAreaSide == 0 || y % landAreaSide == 0 || tile.hasWay() ||
            !tile.building.empty())
            continue;
        // Index 7 plants tree 51 and index 10 tree 54.
        const int index = getJoiningTiles(city, x, y, JoinKind::Water);
        if (index >= 7 && index <= 10)
            plantTree(city, tile, index + 44);
    }
}

double landscapeHappiness(const City& city) {
    double sum = 0;
    for (const Building& tile : city.buildings)
        if (tile.spec().type == BuildingType::Decorations)
            sum += tile.spec().happiness;
    // A landscape whose decorations add up to nothing or less still starts with the least
    // happiness.
    return sum > 0 ? sum : leastStartHappiness;
}

}  // namespace

void generateIsland(City& city, const Files& files, const TerrainOptions& options) {
    GameStats& stats = city.gameStats;
    stats.myMap = true;
    city.clearWorld();

    const Heights heights = shapeIsland(city.random, city.console, options);
    const double treeDensity = std::clamp(options.treeDensity, 0.1, 1.0);
    for (const GridPoint at : wholeMap) {
        Building& tile = city.buildings(at);
        tile.groundType = options.groundType;
        // Rounding down to hundredths favours the water: at a level of 0.41, a height of 0.419 is
        // still under water.
        settleTile(city, tile, std::floor(heights(at) * 100) / 100, options.waterLevel,
                   treeDensity);
    }

    if (const auto startCity = stats.firstLoad ? loadStartCity(files) : std::nullopt)
        placeStartCity(city, *startCity);
    else
        clearMiddle(city);
    plantCornerTrees(city);

    // Comes after all the planting, so that the trees can count.
    stats.happiness = stats.startHappiness = landscapeHappiness(city);
    city.finishMap();
}

void generateTerrain(City& city, const Files& files, Action onDone, const TerrainOptions& options) {
    city.gameStats.loaded = false;
    city.console.print(fmt::format("Spawn new map {} {} {}", options.waterLevel,
                                   options.treeDensity, riverHalfWidth(options.waterLevel)));
    // City and files are held by reference and must outlive the wait. The full recalculation can
    // only follow once the island stands.
    city.mapScope.after(1000ms, [&city, &files, onDone = std::move(onDone), options] {
        generateIsland(city, files, options);
        city.reCalculateStatsFull(onDone);
    });
}

void generateRim(City& city, int offset) {
    // An offset of 50 on a map of 200 leaves tiles 51 to 150 as the old map.
    const TileArea oldMap = wholeMap.widened(-offset);
    const Relief relief(city.random);
    Heights heights;
    // The old map brings its stored heights, so that smoothing joins the new hills to them.
    for (const auto [x, y] : wholeGrid)
        heights(x, y) = isOnMap(x, y) && !oldMap.contains(x, y) ? relief.heightAt(x, y)
                                                                : city.buildings(x, y).noise;

    // The old map's last column and row are blended in with the rim.
    const TileArea spared{oldMap.xMin, oldMap.yMin, oldMap.xMax - 1, oldMap.yMax - 1};
    smooth(heights, spared);
    smooth(heights, spared);

    constexpr double treeDensity = 0.2;
    for (const auto [x, y] : wholeMap) {
        Building& tile = city.buildings(x, y);
        // Old tiles take only the height. Their water and buildings stay as they were read.
        if (oldMap.contains(x, y))
            tile.noise = heights(x, y);
        else
            settleTile(city, tile, roundHalfUp(heights(x, y) * 100) / 100,
                       TerrainOptions{}.waterLevel, treeDensity);
    }
}

}  // namespace varnholt
