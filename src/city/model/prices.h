#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace varnholt {

class City;
struct BuildingSpec;
struct CityMap;
struct Occupant;

/// How many copies of each kind stand on the map.
class BuildingCounts {
public:
    BuildingCounts() = default;
    /// Leaves out padlocks.
    explicit BuildingCounts(const CityMap& map);

    /// 0 for a kind without a copy.
    int operator[](std::string_view id) const;
    auto begin() const { return copies.begin(); }
    auto end() const { return copies.end(); }

private:
    std::map<std::string, int, std::less<>> copies;
};

struct CopyCount {
    int count = 0;
    int atMaxUpgrade = 0;
};
/// Counts afresh.
CopyCount getCountOfBuildings(const CityMap& map, std::string_view id);

struct BuildPrice {
    std::int64_t amount = 0;
    bool isGold = false;
};
/// The price of the next copy, by the copies in `buildingsPlaced` and in the warehouse. 0 for an id
/// that the catalogue does not hold.
BuildPrice getBuildPrice(const City& city, std::string_view id);

/// What a copy at this upgrade level is worth, in money.
double getBuildingValue(const BuildingSpec& spec, int upgrade);

/// Money for the next level. Buildings bought with gold upgrade for free.
std::int64_t getUpgradeCost(const Occupant& tile);
/// Money for all the remaining levels at once, which is less than they cost one by one.
std::int64_t getUpgradeMaxCost(const Occupant& tile);

/// The stock exchange and the gold mine: they grow dearer in gold with every copy, keep their
/// names, and are not repeated by rapid build.
bool isSingularBuilding(std::string_view id);
bool canRenameBuilding(std::string_view id);
/// More than 200 copies stand on the map, and it is neither a tree nor a landscape.
bool isBadForRanking(const BuildingCounts& buildingsPlaced, std::string_view id);
bool isCityService(const City& city, std::string_view id);

/// The name of the still picture. For an animated kind it includes what the animations add.
std::string getBuildingPNGName(std::string_view id);
/// The number of tiles that the menus give as a service's coverage.
int getAreaOfEffectByRadius(double radius);

}  // namespace varnholt
