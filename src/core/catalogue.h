#pragma once

#include "core/resource.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

enum class BuildingType : unsigned char {
    None,
    Residential,
    Commercial,
    Industrial,
    Farming,
    Community,
    Utilities,
    Decorations,
    Military,
    Transport,
    Arcology,
    Admin,
};

enum class CityService : unsigned char {
    None,
    Police,
    Fire,
    Health,
    Education,
    Religion,
    Military,
    Emergency,
};

// The lower-case words of the catalogue file, which are translation keys too. None is "".
const char* toText(BuildingType type);
const char* toText(CityService service);
BuildingType toBuildingType(std::string_view word);
CityService toCityService(std::string_view word);

/// One kind of building, with every default filled in. A text that the file leaves out is empty.
struct BuildingSpec {
    std::string name;  ///< The building id, such as "r1".
    std::string
        displayName;  ///< An English translation key, or the player's own name for the kind.
    BuildingType type = BuildingType::None;
    double width = 100;  ///< Of the picture, in content units.
    double height = 50;
    int size = 1;   ///< The side of the footprint in tiles.
    int index = 0;  ///< The place in the catalogue, from 1. Fit to serve as an interned id.

    double price = 0;
    double gold = 0;  ///< Above 0, the building is bought with gold.
    double xp = 0;
    int unlock = 0;      ///< The player level that makes it available.
    bool isNew = false;  ///< "new" in the file.
    bool display = true;
    bool isSpecial = false;
    std::string search;

    double residential = 0;
    double jobs = 0;
    std::string employment;
    // Above 0 supplied, below 0 needed.
    double power = 0;
    double water = 0;
    double food = 0;
    double trash = 0;
    double happiness = 0;
    double pollution = 0;
    bool needsPower = false;
    bool needsWater = false;
    bool needsFood = false;
    bool needsTrash = false;

    bool needsRoad = false;
    bool needsRailway = false;
    bool onRoad = false;
    bool nextToWater = false;
    bool onWater = false;
    bool onShore = false;
    bool canPlaceOnRoad = false;

    int radius = 0;
    CityService cityService = CityService::None;
    double timeToYield = 0;  ///< Seconds.
    double yield = 0;
    double yieldGold = 0;

    std::optional<std::string> tile;  ///< The ground drawn under the picture.
    std::optional<int> roadPiece;     ///< The road frame drawn under the picture.
    std::string baseBuilding;         ///< Whose picture, mask and border it uses.
    std::string useMask;              ///< Whose mask and border it uses.
    std::string emitter;
    double emitterX = 0;
    double emitterY = 0;

    /// `power`, `water`, `food` and `trash`, to be indexed by Resource.
    PerResource<double> resources() const { return {power, water, food, trash}; }
};

struct BuildingDimensions {
    double width = 0;
    double height = 0;
    int size = 0;
    int index = 0;
};

/// The name that the player gave to a kind of building.
struct BuildingName {
    std::string building;
    std::string name;

    friend bool operator==(const BuildingName&, const BuildingName&) = default;
};

/// Every kind of building. Its specifications stay where they are for as long as it lives.
class Catalogue {
public:
    Catalogue() = default;
    /// Takes finished specifications, and works out only their `size`, `index` and needs.
    explicit Catalogue(std::vector<BuildingSpec> specs);

    /// Reads the content of "data/buildings.json" and fills in the defaults; nothing when it is
    /// not a list of buildings.
    static std::optional<Catalogue> fromJson(const nlohmann::json& list);
    static std::optional<Catalogue> parse(std::string_view jsonText);

    /// Null for an unknown id.
    const BuildingSpec* getBuilding(std::string_view id) const;
    /// 72 by 36, size 1 and index 0 for an unknown id.
    BuildingDimensions getPngInfo(std::string_view id) const;
    /// By `index`, which counts from 1 and must be in range.
    const BuildingSpec& at(int index) const {
        return specs.at(static_cast<std::size_t>(index) - 1);
    }

    const std::vector<BuildingSpec>& _building_Specs() const { return specs; }
    const auto& _building_Dimensions() const { return dimensions; }

    /// Gives the listed kinds the player's names (the last entry wins) and all others their own.
    void applyBuildingNames(const std::vector<BuildingName>& names);

private:
    std::vector<BuildingSpec> specs;
    std::vector<std::string> ownNames;
    std::map<std::string, BuildingDimensions, std::less<>> dimensions;
};

}  // namespace varnholt
