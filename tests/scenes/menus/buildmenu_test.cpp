/*
 * Checks the rules of the build menu without opening it: which kinds a selection lists, what is
 * remembered between visits, the badges, the offer on a card, unlocking, and which cards of the
 * row are in view. The catalogue in the fixture is made so that a kind differs from its neighbours
 * in one or two points, such as width, lock or search word. Most checks change the shared stats
 * step by step, so the order of the lines within a test matters.
 */
#include "menucity.h"
#include "scenes/addbuilding/offer.h"
#include "scenes/addbuilding/selection.h"
#include "scenes/shared/buildingrow.h"
#include "utils/warehouse.h"

namespace varnholt::test {
namespace {

using enum BuildingType;

struct BuildMenu : testing::Test, MenuCity {
    BuildMenu()
        : MenuCity({
              {.name = "a1", .displayName = "hall", .type = Admin},
              {.name = "r1", .displayName = "big house", .type = Residential, .unlock = 9},
              {.name = "r2", .displayName = "House (50%)", .type = Residential, .width = 200},
              {.name = "r3", .displayName = "house", .type = Residential, .display = false},
              {.name = "r4", .displayName = "vast house", .type = Residential, .width = 700},
              {.name = "r11", .displayName = "inn", .type = Residential, .unlock = 25},
              {.name = "t1", .type = Decorations, .unlock = 2},
              {.name = "d1", .type = Decorations, .isNew = true},
              {.name = "d2", .type = Decorations, .unlock = 2, .search = "park"},
              {.name = "l1", .type = Decorations},
              {.name = "u1", .type = Utilities, .price = 4000, .jobs = 2, .power = 40},
              {.name = "u2", .type = Utilities, .water = 5},
              {.name = "s1", .type = Utilities, .isSpecial = true, .power = 900},
              {.name = "m1", .type = Transport},
              {.name = "g1", .type = Community, .radius = 3, .cityService = CityService::Emergency},
              {.name = "g13", .type = Commercial, .gold = 1200, .timeToYield = 600, .yield = 1500},
          }) {}

    // Turns the listed kinds into names and keeps their order, so the tests check the sorting as
    // well.
    Texts listed(const MenuSelection& selection) const {
        Texts names;
        for (const BuildingSpec* kind : selectBuildings(catalogue, stats, language, selection))
            names.push_back(kind->name);
        return names;
    }
};

TEST_F(BuildMenu, ListsWhatIsSelected) {
    stats.level = 2;
    // r3 is not for display and r4 is 700 wide, so neither appears under any selection here, while
    // locked kinds do unless hideLocked is set. A search ignores case and takes signs literally,
    // as "(50%" shows; it puts names that start with the text first, so "House (50%)" comes before
    // "big house". Admin kinds cannot be found at all. s1 appears under both Special and its own
    // type.
    const std::pair<MenuSelection, Texts> cases[] = {
        {{}, {"r1", "r2", "r11"}},
        {{.hideLocked = true}, {"r2"}},
        {{Category::Trees}, {"t1"}},
        {{Category::Decorations}, {"d1", "d2", "l1"}},
        {{Category::Decorations, 1}, {"d1"}},
        {{Category::Decorations, 2}, {"d2"}},
        {{Category::Decorations, 3}, {"l1"}},
        {{Category::Utilities, 1}, {"u1", "s1"}},
        {{Category::Military}, {"m1"}},
        {{Category::Special}, {"s1"}},
        {{.search = "house"}, {"r2", "r1"}},
        {{.search = "(50%"}, {"r2"}},
        {{.search = "hall"}, {}},
        {{.showNew = true}, {"d1", "t1", "d2"}},
    };
    for (const auto& [selection, names] : cases)
        EXPECT_EQ(listed(selection), names);

    // The first size switch covers r1 and r11, which have the default width; r2 with its 200 falls
    // under another one.
    stats.buildingSizes[0] = false;
    EXPECT_EQ(listed({}), Texts{"r2"});
}

TEST_F(BuildMenu, EveryKindIsListedInItsOwnCategory) {
    const TestCity real;
    for (const BuildingSpec& kind : real.catalogue._building_Specs())
        if (const auto category = getCategory(kind); category && kind.display) {
            // Contains() compares addresses here, so the list has to come from the same catalogue
            // as the kind. The stats are still those of the fixture; locked kinds pass because
            // hideLocked is off.
            EXPECT_THAT(selectBuildings(real.catalogue, stats, language, {*category}),
                        testing::Contains(&kind))
                << kind.name;
        }
}

TEST_F(BuildMenu, RemembersItsSelectionUnlessItIsSentSomewhere) {
    // The final true hides locked kinds. d2 is the only kind in this subcategory and unlocks at
    // level 2, which this test has not reached, so the list is empty although the place itself was
    // remembered.
    rememberSelection(stats, {Category::Decorations, 2, {}, false, true});
    MenuSelection opened = restoreSelection(stats, {});
    EXPECT_EQ(listed(opened), Texts{});
    EXPECT_EQ(opened.subCategory, 2U);

    rememberSelection(stats, {.search = "inn"});
    // With no size switched on nothing could be listed, yet restoring the search still has to show
    // the inn.
    stats.buildingSizes.fill(false);
    EXPECT_EQ(listed(restoreSelection(stats, {})), Texts{"r11"});

    // A request for a resource overrules what was remembered. The size of u2 is off and the row is
    // scrolled away, but u2 is listed and the position returns to 0.
    stats.buildingSizes[0] = false;
    stats.buildingMenu.lastMenuX = -300;
    EXPECT_EQ(listed(restoreSelection(stats, {.fixit = Resource::Water})), Texts{"u2"});
    EXPECT_EQ(stats.buildingMenu.lastMenuX, 0);
    opened = restoreSelection(stats, {.fixit = Resource::Food});
    EXPECT_EQ(opened.category, Category::Farming);
    EXPECT_EQ(opened.subCategory, 0U);
}

TEST_F(BuildMenu, BadgesCountWhatIsNewAndNotOwned) {
    using Counts = std::map<Category, int>;
    EXPECT_EQ(countNewByCategory(city), Counts{});
    stats.level = 2;
    stats.currentVersion = buildVersion - 1;
    // t1 unlocks at level 2 and makes the one tree; d2 does too and, with d1 marked as new, makes
    // the two decorations.
    EXPECT_EQ(countNewByCategory(city), (Counts{{Category::Trees, 1}, {Category::Decorations, 2}}));
    put(10, 10, "t1");
    // Brings the counts up to date with the tile just placed. A copy in the warehouse counts as
    // owned too, so only d1 is left.
    city.countBuildings();
    Warehouse(stats).addBuildingToWarehouse("d2", 0);
    EXPECT_EQ(countNewByCategory(city), (Counts{{Category::Decorations, 1}}));
}

TEST_F(BuildMenu, OffersByLockPurseAndOwnership) {
    EXPECT_EQ(getOffer(city, spec("r1")), Offer::Unlock);
    EXPECT_EQ(getOffer(city, spec("g13")), Offer::GetGold);
    // One short of the price of u1, then exactly the price: having just enough is enough.
    stats.setMoney(3999);
    EXPECT_EQ(getOffer(city, spec("u1")), Offer::GetMoney);
    stats.setMoney(4000);
    EXPECT_EQ(getOffer(city, spec("u1")), Offer::Build);
    Warehouse(stats).addBuildingToWarehouse("g13", 0);
    // The gold is still too little, so this also shows that ownership is asked before the purse.
    EXPECT_EQ(getOffer(city, spec("g13")), Offer::OwnedAlready);
    EXPECT_EQ(getRequirement(city, spec("g13")), "you can only have one of these in your city");
}

TEST_F(BuildMenu, DescribesAKind) {
    // The yield time of 600 seconds is told as 10 minutes, and the offline store holds four
    // yields: 4 x 1,500 = 6,000.
    EXPECT_EQ(linesOf(describeOffer(city, spec("g13"))),
              (Texts{"price: 1200 gold", "income: $1,500 every 10 mins",
                     "stores (when offline): $6,000", "type: commercial", "size: 1 x 1"}));
    EXPECT_EQ(linesOf(describeOffer(city, spec("u1"))),
              (Texts{"price: $4,000", "employs: 2", "type: utilities", "provides: 40 power",
                     "size: 1 x 1"}));
    EXPECT_THAT(
        linesOf(describeOffer(city, spec("g1"))),
        testing::IsSupersetOf({"service: police, fire, health", "area of effect: 50 tiles"}));
}

TEST_F(BuildMenu, UnlockingPaysAndFreesThatKindAlone) {
    EXPECT_EQ(getUnlockPrice(spec("r1"), true).amount, 1);
    // The list ends its names with a bar, so "xr1|" contains "r1|" and "r11|" begins like r1. Only
    // a comparison of whole names keeps r1 locked below.
    stats.unlockedBuildings = "xr1|";
    unlockBuilding(stats, spec("r11"), getUnlockPrice(spec("r11"), true));
    EXPECT_TRUE(isBuildingUnlocked(stats, spec("r11")));
    EXPECT_FALSE(isBuildingUnlocked(stats, spec("r1")));
    EXPECT_EQ(stats.getGold(), Purse::startGold - 2);
    EXPECT_EQ(stats.totalGoldSpentOnUnlocking, 2);

    // Paid with money this time, so the gold count above stays at 2 while the number of unlocked
    // kinds goes up to 2.
    unlockBuilding(stats, spec("r1"), getUnlockPrice(spec("r1"), false));
    EXPECT_EQ(stats.getMoney(), Purse::startMoney - 90'000);
    EXPECT_EQ(stats.totalMoneySpent, 90'000);
    EXPECT_EQ(stats.unlockedBuildingsCount, 2);
}

TEST(BuildingRow, TheCardsInSightAreThoseThatTheScreenShows) {
    using Indices = std::vector<std::size_t>;
    const std::vector<double> five(5, 80);
    struct Case {
        std::vector<double> widths;
        double offset;
        Indices seen;
    };
    // Slots of 80 with gaps of 20 stand at 60, 160, 260, 360 and 460, on a row 520 long.
    for (const auto& [widths, offset, seen] :
         {Case{five, 0, {0, 1, 2}}, Case{five, 150, {1, 2, 3, 4}}, Case{five, 1000, {2, 3, 4}},
          Case{five, -50, {0, 1, 2}}, Case{{80}, 40, {0}}, Case{{}, 0, {}}})
        EXPECT_EQ(BuildingRow::cardsInSight(widths, offset, 300, 10), seen) << offset;
}

}  // namespace
}  // namespace varnholt::test
