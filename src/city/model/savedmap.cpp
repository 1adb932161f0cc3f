/*
 * Turns the tile grid into records and back, and fits a saved map of another size onto the grid.
 * Loading checks the shape once in fromJson, so that buildMap and readTiles can index the records
 * without further checks. The records lie in one list, column after column.
 */
#include "city/model/savedmap.h"

#include "city/model/city.h"
#include "city/model/land.h"
#include "city/model/terrain.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "core/savedfiles.h"
#include "platform/services/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

/// Centring then moves the map by whole land areas.
constexpr std::size_t sideStep = 2 * landAreaSide;

// Negative for a map larger than the grid. On a grid of 200, a side of 100 gives 50 and a side of
// 400 gives -100.
int offsetOf(const SavedMap& map) {
    return (_maxTilesX - map.side()) / 2;
}

}  // namespace

std::string encodeColumn(const CityMap& map, int x) {
    Json records = Json::array();
    for (int y = 1; y <= _maxTilesY; ++y)
        records.push_back(encodeTile(map.buildings(x, y)));
    return jsonText(records);
}

std::optional<SavedMap> SavedMap::fromJson(const Json& columns) {
    const std::size_t side = columns.is_array() ? columns.size() : 0;
    if (side == 0 || side > largestSide || side % sideStep != 0)
        return std::nullopt;

    SavedMap map;
    map.length = static_cast<int>(side);
    map.records.reserve(side * side);
    for (const Json& column : columns) {
        if (!column.is_array() || column.size() != side)
            return std::nullopt;
        // A record that is not text becomes "1", which keeps the list complete and the later
        // records in their places.
        for (const Json& record : column)
            map.records.push_back(record.is_string() ? record.get<std::string>() : "1");
    }
    return map;
}

SavedMap SavedMap::of(const CityMap& city) {
    SavedMap map;
    map.length = _maxTilesX;
    // The sweep has to run down each column before the next, because record finds its index that
    // way.
    for (const GridPoint at : wholeMap)
        map.records.push_back(encodeTile(city.buildings(at)));
    return map;
}

const std::string& SavedMap::record(int x, int y) const {
    // Only the ends of the whole list are checked: a y past the side would read from the next
    // column.
    return records.at(static_cast<std::size_t>((x - 1) * length + y - 1));
}

std::optional<SavedMap> loadSavedMap(SavedFiles& files) {
    const Json columns = files.load(mapFile);
    auto map = SavedMap::fromJson(columns);
    if (!map && !columns.is_null())
        files.setAside(mapFile);
    return map;
}

std::optional<SavedMap> loadStartCity(const Files& files) {
    return SavedMap::fromJson(parseJson(files.readResource("data/startcity.json").value_or("")));
}

void buildMap(City& city, const SavedMap& map) {
    const Console& console = city.console;
    const bool grows = map.side() < _maxTilesX;
    const bool isResized = map.side() != _maxTilesX;
    city.clearWorld();
    if (isResized) {
        console.print(fmt::format("{0} from {1}x{1} to {2}x{2}", grows ? "expanding" : "reducing",
                                  map.side(), _maxTilesX));
        console.print(fmt::format("offset is {}", offsetOf(map)));
    }
    if (UnlockedAreas& areas = city.gameStats.unlockedAreas; city.gameStats.myMap) {
        if (areas.side() != UnlockedAreas::areasPerSide)
            console.print(areas.side() < UnlockedAreas::areasPerSide ? "expandUnlockedAreas"
                                                                     : "contractUnlockedAreas");
        resizeUnlockedAreas(areas);
    }
    readTiles(city, map);
    if (isResized) {
        // The rim comes after the tiles, since it blends into the heights they bring.
        if (grows)
            generateRim(city, offsetOf(map));
        console.print(grows ? "expansion complete" : "reduction complete");
    }
    city.finishMap();
}

void readTiles(City& city, const SavedMap& map) {
    const int offset = offsetOf(map);
    // On a grid of 200, an offset of 50 fills tiles 51 to 150 from records 1 to 100, and an offset
    // of -100 fills the whole grid from records 101 to 300.
    for (const auto [x, y] : wholeMap.widened(-offset).clipped())
        city.buildings(x, y) =
            decodeTile(x, y, map.record(x - offset, y - offset), city.ids, city.gameStats.gameTime);
}

}  // namespace varnholt
