/*
 * Answers questions about a kind of building: its category, what it supplies, and whether the
 * player has unlocked it, owns it or can pay for it. The functions only read what they are given,
 * and keep nothing between calls.
 */
#include "scenes/shared/kinds.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/textkey.h"
#include "utils/warehouse.h"

namespace varnholt {

const char* getCategoryName(Category category) {
    constexpr std::array names{
        textKey("residential"), textKey("commercial"),  textKey("farming"),   textKey("industrial"),
        textKey("trees"),       textKey("decorations"), textKey("community"), textKey("utilities"),
        textKey("military"),    textKey("special")};
    // The categories count from 1 and the names from 0. The names must stay in the order of the
    // enum; `at` throws for a number outside it.
    return names.at(static_cast<std::size_t>(category) - 1);
}

std::optional<Category> getCategory(const BuildingSpec& spec) {
    // Comes before the type, so a special residential kind is listed under special.
    if (spec.isSpecial)
        return Category::Special;
    switch (spec.type) {
    case BuildingType::Residential:
        return Category::Residential;
    case BuildingType::Commercial:
        return Category::Commercial;
    case BuildingType::Farming:
        return Category::Farming;
    case BuildingType::Industrial:
        return Category::Industrial;
    case BuildingType::Decorations:
        return isBuildingATree(spec.name) ? Category::Trees : Category::Decorations;
    case BuildingType::Community:
        return Category::Community;
    case BuildingType::Utilities:
        return Category::Utilities;
    // Transport has no category of its own and is listed with the military.
    case BuildingType::Military:
    case BuildingType::Transport:
        return Category::Military;
    default:
        return std::nullopt;
    }
}

std::optional<Resource> getProduct(const BuildingSpec& spec) {
    for (const Resource resource : allResources)
        if (spec.resources()[resource] > 0)
            return resource;
    return std::nullopt;
}

// The list has a bar after each id: "u1|u4|" becomes "|u1|u4|", in which "|u4|" is found.
bool isBuildingUnlocked(const Record& record, const BuildingSpec& spec) {
    // With both bars, so that an id is not found at the end of a longer one.
    return spec.unlock <= record.level ||
           ("|" + record.unlockedBuildings).find("|" + spec.name + "|") != std::string::npos;
}

bool isOwnedUnique(const City& city, std::string_view id) {
    return isSingularBuilding(id) &&
           city.buildingsPlaced[id] + Warehouse(city.gameStats).getCountOfBuilding(id) > 0;
}

// Gold and money do not stand in for each other. A purse that holds exactly the price is enough.
bool canAfford(const Purse& purse, BuildPrice price) {
    return price.amount <= (price.isGold ? purse.getGold() : purse.getMoney());
}

}  // namespace varnholt
