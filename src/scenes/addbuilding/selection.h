#pragma once

#include "scenes/overlayrequest.h"
#include "scenes/shared/kinds.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace varnholt {

class Language;
struct BuildingMenuPlace;
struct GameStats;

// What the build menu lists, apart from how it is drawn.

/// A part of a category. Its key is also that of its translation.
struct SubCategory {
    const char* key;
    bool (*lists)(const BuildingSpec&);
    std::optional<Resource> icon;
};

/// Empty for a category that is not divided; otherwise "all" comes first.
std::span<const SubCategory> getSubCategories(Category category);

/// What the player has asked to see. The footprint sizes are `gameStats.buildingSizes`.
struct MenuSelection {
    Category category = Category::Residential;
    /// Its place in `getSubCategories`.
    std::size_t subCategory = 0;
    /// A search, or else the new buildings, is listed instead of the category.
    std::optional<std::string> search;
    bool showNew = false;
    bool hideLocked = false;

    bool listsCategory() const { return !search && !showNew; }
};

/// What a plain opening lists, from what the menu remembers.
MenuSelection rememberedSelection(const BuildingMenuPlace& place);
/// Applies the request to what the menu remembers, and gives the selection that it opens with.
MenuSelection restoreSelection(GameStats& stats, const request::AddBuilding& request);
/// Writes it to `gameStats.buildingMenu`, at the left end of the row.
void rememberSelection(GameStats& stats, const MenuSelection& selection);

std::vector<const BuildingSpec*> selectBuildings(const Catalogue& catalogue, const GameStats& stats,
                                                 const Language& language,
                                                 const MenuSelection& selection);

/// The badges: kinds that came with this level or this update, and that the player does not own.
std::map<Category, int> countNewByCategory(const City& city);

}  // namespace varnholt
