/*
 * Reads the list of building kinds from JSON and answers lookups by name. Each entry becomes a
 * `BuildingSpec` in `readSpec`, where values that the file leaves out are derived from the price.
 * The constructor then adds what depends on the finished list: size, index, the flags for needs,
 * and the table of dimensions behind the lookups. Reading is all or nothing, so one bad entry
 * yields no catalogue. Display names can be replaced later, and the names from the file are kept
 * so that they can be restored.
 */
#include "core/catalogue.h"

#include "core/constants.h"
#include "core/json.h"
#include "core/numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt {
namespace {

// A word's place is the value of its enumerator, so these lists must keep the order of the enums.
// The empty word at 0 belongs to `None`.
constexpr std::array typeWords{"",         "residential", "commercial", "industrial",
                               "farming",  "community",   "utilities",  "decorations",
                               "military", "transport",   "arcology",   "admin"};
constexpr std::array serviceWords{"",          "police",   "fire",     "health",
                                  "education", "religion", "military", "emergency"};

template <class Enum, std::size_t count>
Enum fromWord(const std::array<const char*, count>& words, std::string_view word) {
    const auto found = std::find(words.begin(), words.end(), word);
    // An unknown word becomes `None` and raises no error. "police", for example, is found at 1 and
    // becomes the service with that value.
    return found == words.end() ? Enum::None : static_cast<Enum>(found - words.begin());
}

/// One entry of the catalogue file.
struct Entry {
    // Only a reference, so an entry must not outlive the JSON it reads.
    const Json& fields;

    // Keeps a missing value apart from a given 0. `deriveValues` depends on this: a 0 in the file
    // stands, while a missing value is derived.
    std::optional<double> given(const char* key) const { return asNumber(member(fields, key)); }
    double number(const char* key) const { return given(key).value_or(0); }
    std::string text(const char* key) const { return asText(member(fields, key)).value_or(""); }
    bool flag(const char* key, bool absent = false) const {
        return asBoolean(member(fields, key)).value_or(absent);
    }
};

/// What a building needs, pollutes and costs in happiness follows from its price, unless the file
/// says otherwise.
void deriveValues(BuildingSpec& spec, const Entry& entry) {
    // Rounds up, so any price above zero counts for at least 1: a price of 1000 gives 5 for
    // `per(200)` and 1 for `per(3500)`.
    const auto per = [&](double money) { return std::ceil(spec.price / money); };
    // Subtracting from 0 gives a plain 0 for a price of 0, where a minus sign would give negative
    // zero.
    const auto negative = [&](double money) { return 0 - per(money); };

    spec.xp = entry.given("xp").value_or(per(200));
    // The zeros for special buildings last only for those that return early below. The others get
    // their values at the end.
    spec.pollution = entry.given("pollution").value_or(spec.isSpecial ? 0 : per(3500));
    spec.happiness = entry.given("happiness").value_or(spec.isSpecial ? 0 : negative(1250));
    // Decorations have no needs derived: power, water, food and trash keep the defaults of
    // `BuildingSpec`, even if the file gives them.
    if (spec.type == BuildingType::Decorations)
        return;

    const bool isFarm = spec.type == BuildingType::Farming;
    // Fields and military ground that are laid as tiles use no power or water and make no trash;
    // only a farm takes its food from the file. They clean the air, whatever pollution the file
    // gives: a price of 1200 yields -3.
    if (spec.tile && (isFarm || spec.type == BuildingType::Military)) {
        spec.food = isFarm ? entry.number("food") : 0;
        spec.pollution = negative(500);
        return;
    }

    spec.power = entry.given("power").value_or(negative(4500));
    spec.water = entry.given("water").value_or(negative(5000));
    spec.food = entry.given("food").value_or(negative(5750));
    spec.trash = entry.given("trash").value_or(negative(6500));
    if (spec.isSpecial) {
        // Special buildings need a fifth, and values given in the file are divided too. `floor`
        // rounds away from zero here, so a need never vanishes: at a price of 10000 the power is
        // -3, then -0.6, and ends as -1.
        for (double* value : {&spec.power, &spec.water, &spec.food, &spec.trash})
            *value = std::floor(*value / 5);
        // The divisors are five times the usual 3500 and 1250, which makes these a fifth as well.
        // Unlike the needs above, a value given in the file is taken whole.
        spec.pollution = entry.given("pollution").value_or(per(17500));
        spec.happiness = entry.given("happiness").value_or(negative(6250));
    }
}

BuildingSpec readSpec(const Entry& entry) {
    BuildingSpec spec;
    spec.name = entry.text("name");
    spec.displayName = entry.text("displayName");
    spec.type = toBuildingType(entry.text("type"));
    spec.width = entry.number("width");
    spec.height = entry.number("height");
    spec.price = entry.number("price");
    spec.gold = entry.number("gold");
    spec.unlock = floorTo(entry.number("unlock"));
    spec.isNew = entry.flag("new");
    // The one flag that is on when the file doesn't mention it.
    spec.display = entry.flag("display", true);
    spec.isSpecial = entry.flag("isSpecial");
    spec.search = entry.text("search");
    spec.residential = entry.number("residential");
    spec.jobs = entry.number("jobs");
    spec.employment = entry.text("employment");
    spec.needsRoad = entry.flag("needsRoad");
    spec.needsRailway = entry.flag("needsRailway");
    spec.onRoad = entry.flag("onRoad");
    spec.nextToWater = entry.flag("nextToWater");
    spec.onWater = entry.flag("onWater");
    spec.onShore = entry.flag("onShore");
    spec.canPlaceOnRoad = entry.flag("canPlaceOnRoad");
    spec.radius = floorTo(entry.number("radius"));
    spec.cityService = toCityService(entry.text("cityService"));
    spec.timeToYield = entry.number("timeToYield");
    spec.yield = entry.number("yield");
    spec.yieldGold = entry.number("yieldGold");
    spec.tile = asText(member(entry.fields, "tile"));
    // Stays empty when absent, so that frame 0 remains a valid choice.
    if (const auto frame = entry.given("roadPiece"))
        spec.roadPiece = floorTo(*frame);
    spec.baseBuilding = entry.text("baseBuilding");
    spec.useMask = entry.text("useMask");
    spec.emitter = entry.text("emitter");
    spec.emitterX = entry.number("emitterX");
    spec.emitterY = entry.number("emitterY");

    // The values derive from the tile and the price as the file gives them.
    deriveValues(spec, entry);
    // Set only after the values are derived. Otherwise a farm or military building on water would
    // be treated as a tile above and lose its needs.
    if (spec.onWater)
        spec.tile = "water";
    // A missing price counts as 0 while the values are derived, so such a building gets 0 xp and
    // not the 5000 that a million would give.
    if (spec.price <= 0 && spec.type != BuildingType::Admin)
        spec.price = 1'000'000;
    return spec;
}

}  // namespace

const char* toText(BuildingType type) {
    return typeWords[static_cast<std::size_t>(type)];
}

const char* toText(CityService service) {
    return serviceWords[static_cast<std::size_t>(service)];
}

BuildingType toBuildingType(std::string_view word) {
    return fromWord<BuildingType>(typeWords, word);
}

CityService toCityService(std::string_view word) {
    return fromWord<CityService>(serviceWords, word);
}

Catalogue::Catalogue(std::vector<BuildingSpec> finished) : specs(std::move(finished)) {
    int index = 0;
    for (BuildingSpec& spec : specs) {
        // The width in whole tiles, rounded down: with a `_tileW` of 72, a picture 144 wide has
        // size 2.
        spec.size = floorTo(spec.width / _tileW);
        // Indices start at 1, which leaves 0 to mean an unknown building in `getPngInfo`.
        spec.index = ++index;
        // Needs are negative numbers and supplies positive ones, so a power plant doesn't need
        // power.
        spec.needsPower = spec.power < 0;
        spec.needsWater = spec.water < 0;
        spec.needsFood = spec.food < 0;
        spec.needsTrash = spec.trash < 0;
        // If two entries share a name, the later one wins the lookup, though both stay in the
        // list.
        dimensions[spec.name] = {spec.width, spec.height, spec.size, spec.index};
        // Runs parallel to `specs`, and `applyBuildingNames` relies on equal positions.
        ownNames.push_back(spec.displayName);
    }
}

std::optional<Catalogue> Catalogue::fromJson(const Json& list) {
    if (!list.is_array())
        return std::nullopt;
    std::vector<BuildingSpec> specs;
    for (const Json& fields : list) {
        specs.push_back(readSpec({fields}));
        // A width below one tile would give a size of 0, so it is refused along with a missing
        // name. An empty list passes and gives an empty catalogue.
        if (specs.back().name.empty() || specs.back().width < _tileW)
            return std::nullopt;
    }
    return Catalogue(std::move(specs));
}

std::optional<Catalogue> Catalogue::parse(std::string_view jsonText) {
    return fromJson(parseJson(jsonText));
}

const BuildingSpec* Catalogue::getBuilding(std::string_view id) const {
    const auto found = dimensions.find(id);
    // The index stored here is the one counted from 1, and an unknown name gives a null pointer.
    return found == dimensions.end() ? nullptr : &at(found->second.index);
}

BuildingDimensions Catalogue::getPngInfo(std::string_view id) const {
    const auto found = dimensions.find(id);
    // An unknown name is treated as a building of one tile, 72 by 36, with the index 0 that no
    // real entry has.
    return found == dimensions.end() ? BuildingDimensions{72, 36, 1, 0} : found->second;
}

void Catalogue::applyBuildingNames(const std::vector<BuildingName>& names) {
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Each name is first set back to the file's own, so nothing remains of an earlier list and
        // an empty list restores them all. If a building is named twice, the last entry counts.
        specs[i].displayName = ownNames[i];
        for (const BuildingName& entry : names)
            if (entry.building == specs[i].name)
                specs[i].displayName = entry.name;
    }
}

}  // namespace varnholt
