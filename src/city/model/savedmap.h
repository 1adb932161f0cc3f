#pragma once

#include "city/model/building.h"
#include "core/json.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholt {

class City;
class Files;
class SavedFiles;
struct CityMap;

/// A tile as up to twelve fields between commas, such as "47,1,,,,,4". A padlock is left out.
std::string encodeTile(const Building& tile);
/// Takes any text: a field that makes no sense reads as empty.
Building decodeTile(int x, int y, std::string_view record, BuildingIds& ids, double gameTime);

/// The records of one column as a JSON list. A saved map is the list of its columns.
std::string encodeColumn(const CityMap& map, int x);

/// The tile records of a map from a file or the server, known to be of a shape that can be built.
class SavedMap {
public:
    static constexpr int largestSide = 400;

    /// Nothing unless it is a square list of columns whose side is a multiple of 10.
    static std::optional<SavedMap> fromJson(const Json& columns);
    /// The map as a save would hold it now.
    static SavedMap of(const CityMap& city);

    int side() const { return length; }
    /// x and y from 1 to `side`.
    const std::string& record(int x, int y) const;

private:
    SavedMap() = default;

    int length = 0;
    std::vector<std::string> records;
};

/// The own map. A file that holds none is set aside, so that the next save does not destroy it.
std::optional<SavedMap> loadSavedMap(SavedFiles& files);
std::optional<SavedMap> loadStartCity(const Files& files);

/// Clears the world and builds the map; one of another size is centred, and cropped or given a new
/// rim. Set `gameStats.myMap` first, and run `reCalculateStatsFull` afterwards.
void buildMap(City& city, const SavedMap& map);

/// Only writes the map's tiles onto the middle of the grid.
void readTiles(City& city, const SavedMap& map);

}  // namespace varnholt
