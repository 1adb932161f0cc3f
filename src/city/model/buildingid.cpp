/*
 * Keeps one shared `Kind` for each building name in use. `intern` looks among the lasting kinds,
 * then among the foreign ones, and makes a new one only when both miss; `release` counts a foreign
 * kind's holders down and frees it with the last.
 */
#include "city/model/buildingid.h"

namespace varnholt {

const BuildingSpec BuildingId::blankSpec{};
const BuildingId::Kind BuildingId::none{"", &blankSpec};

void BuildingId::release() noexcept {
    if (--kind->uses > 0)
        return;
    // Erase before delete, because the table's key is a view of the kind's own name.
    if (kind->owner)
        kind->owner->foreign.erase(kind->name);
    delete kind;
}

BuildingIds::~BuildingIds() {
    // Whoever still holds a foreign id frees it.
    for (const auto& [name, kind] : foreign)
        kind->owner = nullptr;
}

BuildingId BuildingIds::intern(std::string_view name) {
    if (name.empty())
        return {};
    if (const auto known = kinds.find(name); known != kinds.end())
        return {known->second, false};
    if (const auto held = foreign.find(name); held != foreign.end())
        return {*held->second, true};

    const bool isPadlock = name == padlockId;
    const BuildingSpec* spec = isPadlock ? nullptr : catalogue.getBuilding(name);
    BuildingId::Kind kind{.name = std::string(name),
                          .spec = spec ? spec : &BuildingId::blankSpec,
                          .isPadlock = isPadlock,
                          .isTree = isBuildingATree(name),
                          .isLandscape = isBuildingALandscape(name),
                          .isWall = isBuildingAWall(name)};
    // A map's nodes never move, so ids can point into it while it grows.
    if (spec || isPadlock)
        return {kinds.emplace(name, std::move(kind)).first->second, false};

    kind.owner = this;
    const auto* made = new BuildingId::Kind(std::move(kind));
    // The key views `made->name`, not the argument, whose text may be gone after the call.
    foreign.emplace(made->name, made);
    return {*made, true};
}

}  // namespace varnholt
