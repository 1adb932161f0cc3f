#pragma once

#include <array>

namespace varnholt {

/// What buildings supply and need, and the player trades.
enum class Resource : unsigned char { Power, Water, Food, Trash };

inline constexpr std::array allResources{Resource::Power, Resource::Water, Resource::Food,
                                         Resource::Trash};

/// One value for each resource, by name (`supply.power`) or by index (`supply[resource]`).
template <class T>
struct PerResource {
    T power{};
    T water{};
    T food{};
    T trash{};

    friend bool operator==(const PerResource&, const PerResource&) = default;
    constexpr T& operator[](Resource resource) { return pick(*this, resource); }
    constexpr const T& operator[](Resource resource) const { return pick(*this, resource); }

private:
    template <class Self>
    static constexpr auto& pick(Self& self, Resource resource) {
        switch (resource) {
        case Resource::Power:
            return self.power;
        case Resource::Water:
            return self.water;
        case Resource::Food:
            return self.food;
        case Resource::Trash:
            break;
        }
        return self.trash;
    }
};

/// "power", "water", "food" or "trash", which is also the key of its translation.
constexpr const char* toText(Resource resource) {
    return PerResource<const char*>{"power", "water", "food", "trash"}[resource];
}

}  // namespace varnholt
