/*
 * Checks the game's building data against limits and against the ids it is expected to hold,
 * without building a city. The tests share one `Catalogue`, made on first use, and read it through
 * `specs()` for sweeps over the kinds and `spec()` for lookups by id. `countListed()` narrows a
 * sweep to kinds that are on display. Many of the limits are lower or upper bounds rather than
 * exact figures, so the data can grow without changes here. The tests don't depend on each other
 * or on their order.
 */
#include "core/constants.h"
#include "support/testcity.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace varnholt {
namespace {

using enum BuildingType;
using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;
using testing::MatchesRegex;

const Catalogue& catalogue() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the references handed out by `specs()` and `spec()` stay valid in the tests.
    static const Catalogue kinds = test::gameCatalogue();
    return kinds;
}

const std::vector<BuildingSpec>& specs() {
    return catalogue()._building_Specs();
}

const BuildingSpec& spec(const std::string& id) {
    const BuildingSpec* found = catalogue().getBuilding(id);
    // The exception fails the running test and carries the id, where a null pointer would crash
    // the whole program at the first member access.
    if (!found)
        throw std::out_of_range("no building " + id);
    return *found;
}

template <class Test>
auto countListed(Test test) {
    // The count is signed, so it compares with plain integer literals without a sign mismatch.
    return std::ranges::count_if(
        specs(), [&](const BuildingSpec& kind) { return kind.display && test(kind); });
}

// Cycles needed to earn the price, times the seconds in a cycle, turned into hours. A price of
// 7200 with a yield of 600 every 300 seconds takes 12 cycles, or 3600 seconds: 1 hour. The figure
// has a meaning only where `yield` is above zero.
double paybackHours(const BuildingSpec& kind) {
    return kind.price / kind.yield * kind.timeToYield / 3600;
}

TEST(CatalogueData, EveryKindIsWellFormed) {
    EXPECT_GE(specs().size(), 350U);
    // The two tables have to stay the same length, so a kind added to one must be added to the
    // other.
    EXPECT_EQ(catalogue()._building_Dimensions().size(), specs().size());
    const BuildingSpec* previous = nullptr;
    for (const BuildingSpec& kind : specs()) {
        SCOPED_TRACE(kind.name);
        EXPECT_THAT(kind.name, MatchesRegex("[a-z][0-9]+"));
        EXPECT_THAT(kind.displayName, MatchesRegex("[a-z' ]+"));
        EXPECT_NE(kind.type, None);
        EXPECT_THAT(kind.width, AnyOf(100, 200, 300, 400, 500, 600));
        if (kind.name[0] == 't' || kind.name[0] == 'l') {
            EXPECT_EQ(kind.type, Decorations);
        }
        // Comparing two booleans checks both directions: a `w` id must be a city wall, and a city
        // wall must have a `w` id.
        EXPECT_EQ(kind.name[0] == 'w', kind.displayName == "city wall");
        // Only neighbours of the same type are compared, so unlock levels must not fall within a
        // run of one type but may start low again where the type changes.
        if (previous && previous->type == kind.type) {
            EXPECT_LE(previous->unlock, kind.unlock);
        }
        previous = &kind;
    }
}

TEST(CatalogueData, EveryKindCanWorkUnderTheCityRules) {
    for (const BuildingSpec& kind : specs()) {
        SCOPED_TRACE(kind.name);
        if (kind.yield > 0 || kind.yieldGold > 0) {
            // No other type saves its clock.
            EXPECT_THAT(kind.type, AnyOf(Commercial, Industrial, Transport, Military, Farming));
            EXPECT_GT(kind.timeToYield, 0);
            // A kind pays in money or in gold, not in both.
            EXPECT_TRUE(kind.yield == 0 || kind.yieldGold == 0);
            // Collections drop fractions of a dollar.
            EXPECT_TRUE(kind.yield == 0 || kind.yield >= kind.timeToYield);
        }
        // Each comparison counts as 0 or 1, so the sum is the number of resources the kind
        // supplies. Consumers have zero or negative figures and add nothing.
        EXPECT_LE((kind.power > 0) + (kind.water > 0) + (kind.food > 0) + (kind.trash > 0), 1);
        EXPECT_FALSE(kind.nextToWater && kind.needsWater);
        if (kind.cityService != CityService::None) {
            EXPECT_THAT(kind.radius, AllOf(Ge(1), Le(20)));
        }
        if (kind.type == Decorations || kind.type == Community) {
            EXPECT_GT(kind.happiness, 0);
            EXPECT_LE(kind.pollution, 0);
        }
        if (kind.gold > 0) {
            EXPECT_GT(kind.xp, 0);
            EXPECT_TRUE(kind.needsTrash || kind.type == Decorations || kind.type == Utilities);
        }
    }
}

TEST(CatalogueData, HoldsTheKindsThatTheGameNames) {
    EXPECT_EQ(spec("a1").type, Admin);
    EXPECT_TRUE(spec("d0").display && spec("d00").display);
    EXPECT_TRUE(spec("g13").type == Commercial && !spec("g13").isSpecial && spec("g13").gold > 0);
    EXPECT_TRUE(spec("i29").gold > 0 && spec("i29").yieldGold > 0);
    for (const char* id : {"c42", "c43", "c44", "c45"})
        EXPECT_TRUE(spec(id).size == 2 && spec(id).nextToWater) << id;
    for (const char* id : {"i38", "i39", "i40", "i41"})
        EXPECT_TRUE(spec(id).size == 2 && spec(id).onWater) << id;

    const std::pair<const char*, BuildingType> menuIcons[] = {
        {"r7", Residential}, {"c18", Commercial},  {"f5", Farming},
        {"i5", Industrial},  {"t12", Decorations}, {"d10", Decorations},
        {"g9", Community},   {"u1", Utilities},    {"m9", Military}};
    for (const auto& [id, type] : menuIcons)
        EXPECT_EQ(spec(id).type, type) << id;
    EXPECT_TRUE(spec("s8").isSpecial);

    // Indexed by `Resource`, so the order of these ids must follow the order of that enum.
    const PerResource<const char*> suppliers{"u1", "u4", "f5", "u11"};
    for (const Resource resource : allResources) {
        const BuildingSpec& supplier = spec(suppliers[resource]);
        EXPECT_TRUE(supplier.resources()[resource] > 0 && supplier.tile) << supplier.name;
    }
}

TEST(CatalogueData, AnimatedKindsHaveRoomForTheirSheets) {
    for (const char* id : {"i12", "i18", "i24", "i25", "i27", "i28", "i29", "i48", "i71", "i72"})
        EXPECT_GE(spec(id).size, 3) << id;
    for (const char* id : {"i2", "i9", "i23", "i26", "i46", "i47", "i49", "i58", "i59"})
        EXPECT_GE(spec(id).size, 2) << id;
}

TEST(CatalogueData, HoldsTheTreesOfTheIsland) {
    EXPECT_EQ(spec("t1").size, 1);
    for (const int number : {55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 69, 70})
        EXPECT_EQ(spec("t" + std::to_string(number)).size, 1);
    for (const char* id : {"t51", "t52", "t53", "t54"}) {
        const BuildingSpec& tree = spec(id);
        EXPECT_EQ(std::tie(tree.displayName, tree.happiness, tree.pollution, tree.price),
                  std::make_tuple("trees", 25, -25, 5000));
    }
}

TEST(CatalogueData, EveryMenuIsStocked) {
    using Kind = const BuildingSpec&;
    for (const BuildingType type :
         {Residential, Commercial, Farming, Industrial, Community, Utilities, Military})
        EXPECT_GE(countListed([=](Kind kind) { return kind.type == type; }), 15) << toText(type);
    for (const char letter : {'t', 'd', 'l', 'w'})
        EXPECT_GE(countListed([=](Kind kind) { return kind.name[0] == letter; }), 6) << letter;
    for (const Resource resource : allResources)
        EXPECT_GE(countListed([=](Kind kind) { return kind.resources()[resource] > 0; }), 4);
    for (const char* word : {"police", "fire", "health", "education", "religion", "military"})
        EXPECT_GE(countListed([=](Kind kind) { return kind.cityService == toCityService(word); }),
                  2);
    for (int size = 1; size <= 6; ++size)
        EXPECT_GE(countListed([=](Kind kind) { return kind.size == size; }), 1);
    EXPECT_GE(countListed([](Kind kind) { return kind.search == "park"; }), 6);
    EXPECT_GE(countListed([](Kind kind) { return kind.isSpecial; }), 10);
}

TEST(CatalogueData, LevelsKeepUnlockingSomething) {
    // The set drops duplicates and sorts the levels, which the `lower_bound` search below needs.
    std::set<int> levels;
    for (const BuildingSpec& kind : specs())
        levels.insert(kind.unlock);
    // This must be fatal: with no level of 150 or more, `lower_bound` could return the end
    // iterator, which must not be dereferenced.
    ASSERT_GE(*levels.rbegin(), 150);
    // Measures the gap to the next level that unlocks something. Up to 100 the gap must be 0, so
    // each level has a building of its own. Above that it may be 6: level 103 passes if the next
    // unlock is at 109, but fails at 110.
    for (int level = 1; level <= 150; ++level)
        EXPECT_LE(*levels.lower_bound(level) - level, level <= 100 ? 0 : 6) << level;
}

TEST(CatalogueData, ShopsPayBackInHoursAndBeatSellingResources) {
    constexpr double tradesPerHour = 12;
    for (const BuildingSpec& shop : specs()) {
        if (shop.type != Commercial || shop.gold > 0)
            continue;
        EXPECT_THAT(paybackHours(shop), AllOf(Ge(1), Le(24))) << shop.name;
        for (const BuildingSpec& supplier : specs()) {
            // A shop is not measured against suppliers that unlock more than 20 levels before it.
            // For a shop at level 50, a supplier at 30 still counts and one at 29 does not. Later
            // suppliers count too.
            if (supplier.gold > 0 || supplier.unlock + 20 < shop.unlock)
                continue;
            for (const Resource resource : allResources) {
                // Income per hour from selling the supplier's whole output twelve times. With 10
                // units at a price of 5 that is 600 an hour, so over a shop's payback time of 4
                // hours it makes 2400, and the supplier must cost at least about that much. The
                // extra 1 in the check lets an exact tie pass.
                const double sales =
                    supplier.resources()[resource] * _sellPrice[resource] * tradesPerHour;
                EXPECT_LT(sales * paybackHours(shop), supplier.price + 1)
                    << supplier.name << " beats " << shop.name;
            }
        }
    }
}

}  // namespace
}  // namespace varnholt
