#pragma once

#include "core/catalogue.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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

class BuildingIds;

/// A building id, or none, in the size of two words. Get one from `city.ids.intern`.
///
/// An id that the catalogue does not hold came from a file or another player, and any map may
/// carry thousands of them: it lives only as long as something holds it.
class BuildingId {
public:
    BuildingId() = default;
    BuildingId(const BuildingId& other) noexcept : kind(other.kind), isForeign(other.isForeign) {
        hold();
    }
    BuildingId(BuildingId&& other) noexcept
        : kind(std::exchange(other.kind, &none)), isForeign(std::exchange(other.isForeign, false)) {
    }
    BuildingId& operator=(BuildingId other) noexcept {
        std::swap(kind, other.kind);
        std::swap(isForeign, other.isForeign);
        return *this;
    }
    ~BuildingId() {
        if (isForeign)
            release();
    }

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

    friend bool operator==(const BuildingId&, const BuildingId&) = default;
    friend bool operator==(const BuildingId& id, std::string_view name) {
        return id.name() == name;
    }

private:
    friend class BuildingIds;
    struct Kind {
        std::string name;
        const BuildingSpec* spec;
        bool isPadlock = false;
        bool isTree = false;
        bool isLandscape = false;
        bool isWall = false;
        // Of a foreign kind: the ids that hold it, and the table that finds it, if still there.
        mutable int uses = 0;
        mutable BuildingIds* owner = nullptr;
    };

    BuildingId(const Kind& kind, bool isForeign) : kind(&kind), isForeign(isForeign) { hold(); }

    void hold() const {
        if (isForeign)
            ++kind->uses;
    }
    /// The last holder of a foreign kind frees it.
    void release() noexcept;

    static const BuildingSpec blankSpec;
    static const Kind none;
    const Kind* kind = &none;
    /// Kept beside the pointer, so that copying a known id never reads its kind.
    bool isForeign = false;
};

/// Hands out ids. Those of the catalogue's kinds and the padlock stay good for as long as this and
/// the catalogue live; any other for as long as it is held.
class BuildingIds {
public:
    explicit BuildingIds(const Catalogue& catalogue) : catalogue(catalogue) {}
    BuildingIds(const BuildingIds&) = delete;
    BuildingIds& operator=(const BuildingIds&) = delete;
    ~BuildingIds();

    BuildingId intern(std::string_view name);
    /// The kinds that it knows now.
    std::size_t size() const { return kinds.size() + foreign.size(); }

private:
    friend class BuildingId;

    const Catalogue& catalogue;
    std::map<std::string, BuildingId::Kind, std::less<>> kinds;
    /// Each with at least one holder. Keyed by the kind's own name.
    std::unordered_map<std::string_view, const BuildingId::Kind*> foreign;
};

}  // namespace varnholt
