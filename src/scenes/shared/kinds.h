#pragma once

#include "city/model/prices.h"
#include "core/catalogue.h"

#include <array>
#include <optional>
#include <string>

namespace varnholt {

class Purse;
struct Record;

/// The build menu's categories. `lastMenu` and the tutorial table hold these numbers.
enum class Category {
    Residential = 1,
    Commercial,
    Farming,
    Industrial,
    Trees,
    Decorations,
    Community,
    Utilities,
    Military,
    Special,
};

inline constexpr std::array allCategories{
    Category::Residential, Category::Commercial,  Category::Farming,   Category::Industrial,
    Category::Trees,       Category::Decorations, Category::Community, Category::Utilities,
    Category::Military,    Category::Special};

/// "residential" and so on, which is also the key of its translation.
const char* getCategoryName(Category category);
/// Where the build menu lists a kind; nothing for the types that it has no place for.
std::optional<Category> getCategory(const BuildingSpec& spec);

/// The first of power, water, food and trash collection that the kind supplies.
std::optional<Resource> getProduct(const BuildingSpec& spec);

/// The player has reached its level, or has unlocked it early.
bool isBuildingUnlocked(const Record& record, const BuildingSpec& spec);
/// A kind that a city may have once only, and the player has it: on the map or in the warehouse.
bool isOwnedUnique(const City& city, std::string_view id);
inline constexpr std::string_view foundersHallId = "a1";
inline constexpr std::string_view stockExchangeId = "g13";

/// The kind that stands for the makers of a resource, where a screen shows one.
constexpr std::string_view typicalProducer(Resource resource) {
    return PerResource<std::string_view>{"u1", "u4", "f5", "u11"}[resource];
}

constexpr bool hasMiniGame(std::string_view id) {
    return id == "d0" || id == "d00";
}

/// The founders' hall cannot be built again, so it is neither sold nor deleted.
constexpr bool isIrreplaceable(std::string_view id) {
    return id == foundersHallId;
}

bool canAfford(const Purse& purse, BuildPrice price);

}  // namespace varnholt
