#pragma once

#include "core/catalogue.h"

#include <map>
#include <string>
#include <string_view>

namespace varnholt {

// The first letter of an id gives its class.
constexpr bool isBuildingATree(std::string_view id) {
    return id.starts_with('t');
}
constexpr bool isBuildingALandscape(std::string_view id) {
    return id.starts_with('l');
}
constexpr bool isBuildingAWall(std::string_view id) {
    return id.starts_with('w');
}
constexpr bool isBuildingADecoration(std::string_view id) {
    return id.starts_with('d') || isBuildingATree(id);
}

/// The marker on the last tile of a locked land area. It is no building and is never saved.
inline constexpr std::string_view padlockId = "padlock";

/// A building id, or none, in the size of a pointer. Get one from `city.ids.intern`.
class BuildingId {
public:
    BuildingId() = default;

    /// "r1", "padlock", or "" for none. Unless `isKnown`, it may be any text from a file or another
    /// player: never make a file name of it.
    const std::string& name() const { return kind->name; }
    /// The catalogue's specification. For none, the padlock and an id that the catalogue does not
    /// hold it is a blank one, of size 1 and with every figure 0.
    const BuildingSpec& spec() const { return *kind->spec; }
    int size() const { return kind->spec->size; }

    bool empty() const { return kind == &none; }
    bool isKnown() const { return kind->spec != &blankSpec; }
    bool isPadlock() const { return kind->isPadlock; }
    bool isTree() const { return kind->isTree; }
    bool isLandscape() const { return kind->isLandscape; }
    bool isWall() const { return kind->isWall; }

    friend bool operator==(BuildingId, BuildingId) = default;
    friend bool operator==(BuildingId id, std::string_view name) { return id.name() == name; }

private:
    friend class BuildingIds;
    struct Kind {
        std::string name;
        const BuildingSpec* spec;
        bool isPadlock = false;
        bool isTree = false;
        bool isLandscape = false;
        bool isWall = false;
    };

    explicit BuildingId(const Kind& kind) : kind(&kind) {}

    static const BuildingSpec blankSpec;
    static const Kind none;
    const Kind* kind = &none;
};

/// Hands out ids, which stay good for as long as this and the catalogue live.
class BuildingIds {
public:
    explicit BuildingIds(const Catalogue& catalogue) : catalogue(catalogue) {}
    BuildingIds(const BuildingIds&) = delete;
    BuildingIds& operator=(const BuildingIds&) = delete;

    BuildingId intern(std::string_view name);

private:
    const Catalogue& catalogue;
    std::map<std::string, BuildingId::Kind, std::less<>> kinds;
};

}  // namespace varnholt
