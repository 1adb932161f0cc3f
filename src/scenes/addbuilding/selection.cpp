/*
 * Decides which building kinds the build menu lists, and carries that choice from one opening to
 * the next. restoreSelection adapts the remembered place to a request and turns it into a
 * MenuSelection, selectBuildings turns that into a list, and rememberSelection writes it back. The
 * state they share is in GameStats: the menu's place and the wanted sizes. Sub-categories are
 * indexes while the menu is in use but keys when stored.
 */
#include "scenes/addbuilding/selection.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "core/textkey.h"
#include "scenes/shared/wording.h"
#include "utils/warehouse.h"

#include <algorithm>

namespace varnholt {
namespace {

using Spec = const BuildingSpec&;

// The tests capture nothing, so they convert to plain function pointers and the tables can be
// constexpr. This entry must stay first in each table, since findSubCategory falls back to index
// 0.
constexpr SubCategory all{textKey("all"), [](Spec) { return true; }};
constexpr SubCategory ofDecorations[] = {
    all,
    {textKey("decorations"),
     [](Spec spec) { return spec.name.starts_with('d') && spec.search.empty(); }},
    {textKey("parks"), [](Spec spec) { return spec.search == "park"; }},
    {textKey("landscape"), [](Spec spec) { return isBuildingALandscape(spec.name); }}};
constexpr SubCategory ofCommunity[] = {
    all, {textKey("services"), [](Spec spec) { return spec.cityService != CityService::None; }}};
constexpr SubCategory ofUtilities[] = {
    all,
    {textKey("power"), [](Spec spec) { return spec.power > 0; }, Resource::Power},
    {textKey("water"), [](Spec spec) { return spec.water > 0; }, Resource::Water},
    {textKey("trash"), [](Spec spec) { return spec.trash > 0; }, Resource::Trash}};

/// "all" for a key that the category does not have.
std::size_t findSubCategory(Category category, const std::optional<std::string>& key) {
    const auto parts = getSubCategories(category);
    // An unset key equals none of them. One left from another category, such as "water" under
    // Decorations, also ends at 0, as does any key in a category that is not divided.
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (key == parts[index].key)
            return index;
    return 0;
}

bool isInCategory(Spec spec, const MenuSelection& selection) {
    // Somebody who is short of power should find the special power plants too.
    const bool isListed = selection.category == Category::Utilities
                              ? spec.type == BuildingType::Utilities
                              : getCategory(spec) == selection.category;
    const auto parts = getSubCategories(selection.category);
    // subCategory is used as an index unchecked, so it has to be set anew when the category
    // changes: 3 is trash in Utilities, but Community has just two parts.
    return isListed && (parts.empty() || parts[selection.subCategory].lists(spec));
}

bool isSizeWanted(const GameStats& stats, int side) {
    // The range is tested before the lookup, as side - 1 is the index. A kind with a side of 0, or
    // one beyond the last size, is not listed at all.
    return side >= 1 && side <= std::ssize(stats.buildingSizes) &&
           stats.buildingSizes[static_cast<std::size_t>(side) - 1];
}

}  // namespace

std::span<const SubCategory> getSubCategories(Category category) {
    switch (category) {
    case Category::Decorations:
        return ofDecorations;
    case Category::Community:
        return ofCommunity;
    case Category::Utilities:
        return ofUtilities;
    default:
        return {};
    }
}

MenuSelection rememberedSelection(const BuildingMenuPlace& place) {
    // A remembered search outranks showNew, so the two are not both set in the result.
    MenuSelection selection{.search = place.lastSearch,
                            .showNew = place.showNew && !place.lastSearch,
                            .hideLocked = place.hideLocked};
    if (selection.listsCategory()) {
        // The stored number is clamped to the range from 1 to the number of categories before the
        // cast; 0 becomes 1, and an unset one counts as 1 too.
        selection.category = static_cast<Category>(
            mclamp(place.lastMenu.value_or(1), 1, static_cast<int>(allCategories.size())));
        selection.subCategory = findSubCategory(selection.category, place.lastMenuCategory);
    }
    return selection;
}

MenuSelection restoreSelection(GameStats& stats, const request::AddBuilding& request) {
    BuildingMenuPlace& place = stats.buildingMenu;
    const bool isDirected = request.building || request.fixit;
    // With no size ticked the list would stay empty whatever else is chosen, so all are ticked
    // again. A request that names a building or a shortage ticks them too, lest a size filter hide
    // the answer.
    if (isDirected || std::ranges::count(stats.buildingSizes, true) == 0)
        stats.buildingSizes.fill(true);
    // Drops the old search and switches, which could hide what was asked for. The right side is
    // built in full before it is assigned, so reading place.lastMenu here gives the old value.
    if (isDirected)
        place = {.lastMenu = place.lastMenu};
    // A named building takes precedence over a shortage. The resource's text has to match a key in
    // ofUtilities for its part to open; Farming is not divided, so for food it has no effect.
    if (!request.building && request.fixit) {
        const bool isFood = request.fixit == Resource::Food;
        place.lastMenu = static_cast<int>(isFood ? Category::Farming : Category::Utilities);
        place.lastMenuCategory = toText(*request.fixit);
    }
    return rememberedSelection(place);
}

void rememberSelection(GameStats& stats, const MenuSelection& selection) {
    BuildingMenuPlace& place = stats.buildingMenu;
    place = {.lastMenuCategory = place.lastMenuCategory,
             .lastSearch = selection.search,
             .showNew = selection.showNew,
             .hideLocked = selection.hideLocked};
    if (selection.listsCategory()) {
        const auto parts = getSubCategories(selection.category);
        place.lastMenu = static_cast<int>(selection.category);
        place.lastMenuCategory = parts.empty() ? all.key : parts[selection.subCategory].key;
    }
}

std::vector<const BuildingSpec*> selectBuildings(const Catalogue& catalogue, const GameStats& stats,
                                                 const Language& language,
                                                 const MenuSelection& selection) {
    const auto isWanted = [&](Spec spec) {
        // A search looks through all categories for the exact letters, upper and lower case told
        // apart, in the translated name. The size and locked filters below still apply to it.
        if (selection.search)
            return getShownName(language, spec).find(*selection.search) != std::string::npos;
        if (selection.showNew)
            return spec.isNew || spec.unlock == stats.level;
        return isInCategory(spec, selection);
    };

    std::vector<const BuildingSpec*> listed;
    // Spec is a reference type, so the pointers lead to the catalogue's own entries and must not
    // be used after those are gone.
    for (Spec spec : catalogue._building_Specs())
        if (spec.display && !isIrreplaceable(spec.name) && isSizeWanted(stats, spec.size) &&
            (!selection.hideLocked || isBuildingUnlocked(stats, spec)) && isWanted(spec))
            listed.push_back(&spec);
    // A category keeps the catalogue's order. Search results and new buildings go by unlock level,
    // and the stable sort leaves kinds of the same level in catalogue order.
    if (!selection.listsCategory())
        std::ranges::stable_sort(listed, {}, &BuildingSpec::unlock);
    return listed;
}

std::map<Category, int> countNewByCategory(const City& city) {
    const GameStats& stats = city.gameStats;
    const Warehouse warehouse(city.gameStats);
    const bool isUpdated = stats.currentVersion != buildVersion;

    std::map<Category, int> counts;
    for (Spec spec : city.catalogue._building_Specs()) {
        // At level 1 the level alone makes nothing new. At level 5, a kind with unlock 5 counts
        // until a copy is placed or stored; a category without any such kind is missing from the
        // map.
        const bool isNew =
            (isUpdated && spec.isNew) || (spec.unlock == stats.level && stats.level > 1);
        const auto category = getCategory(spec);
        if (isNew && category && spec.display && city.buildingsPlaced[spec.name] == 0 &&
            warehouse.getCountOfBuilding(spec.name) == 0)
            ++counts[*category];
    }
    return counts;
}

}  // namespace varnholt
