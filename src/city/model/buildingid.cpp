#include "city/model/buildingid.h"

namespace varnholt {

const BuildingSpec BuildingId::blankSpec{};
const BuildingId::Kind BuildingId::none{"", &blankSpec};

BuildingId BuildingIds::intern(std::string_view name) {
    if (name.empty())
        return {};
    auto found = kinds.find(name);
    if (found == kinds.end()) {
        const BuildingSpec* spec = name == padlockId ? nullptr : catalogue.getBuilding(name);
        BuildingId::Kind kind{.name = std::string(name),
                              .spec = spec ? spec : &BuildingId::blankSpec,
                              .isPadlock = name == padlockId,
                              .isTree = isBuildingATree(name),
                              .isLandscape = isBuildingALandscape(name),
                              .isWall = isBuildingAWall(name)};
        found = kinds.emplace(name, std::move(kind)).first;
    }
    return BuildingId(found->second);
}

}  // namespace varnholt
