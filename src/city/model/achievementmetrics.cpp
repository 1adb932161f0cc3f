/*
 * Turns an achievement's name into the figure of the player's stats that measures it. A table
 * pairs each name with a plain function of `GameStats`; small templates make most of those
 * functions from a member, a supply or a trade total, and two are written by hand because they
 * calculate. `measureAchievement` finds the row and calls its function on the stats it is given.
 * Nothing is stored, so the answer is as fresh as those stats.
 */
#include "city/model/goalrules.h"
#include "core/gamestats.h"

#include <algorithm>
#include <functional>

namespace varnholt {
namespace {

// The member is a template argument, not a captured value, so each use is an ordinary function
// whose address fits `Metric::measure`. `std::invoke` reads a data member and calls a const getter
// in the same way, so a row can name either.
template <auto Member>
double field(const GameStats& stats) {
    // The cast brings all number types to one result type; a whole number stays exact up to 2 to
    // the power 53.
    return static_cast<double>(std::invoke(Member, stats));
}

template <Resource Kind>
double supplied(const GameStats& stats) {
    return stats.supply[Kind];
}

// `Total` chooses which total of the trade is read: with `Resource::Food` and `&Trade::totalSold`
// it gives `stats.trade[Resource::Food].totalSold`. Only a `double` member of `Trade` is accepted,
// so a wrong one fails to compile.
template <Resource Kind, double Trade::*Total>
double traded(const GameStats& stats) {
    return stats.trade[Kind].*Total;
}

// With 120 commercial and 80 industrial this gives 200; no other figure is counted.
double jobs(const GameStats& stats) {
    return stats.commercial + stats.industrial;
}

double hoursPlayed(const GameStats& stats) {
    // Dividing by 3600 takes seconds to hours: 7200 gives 2.
    return stats.timePlayed / 3600;
}

struct Metric {
    std::string_view achievement;
    double (*measure)(const GameStats&);
};

// The names are matched letter by letter, case and blanks included, so they must be spelt as the
// caller spells them. Each name stands once, because a second row of the same name would never be
// reached. A measure may serve several names: "city builder" and "master city builder" both read
// `residential`, so they give the same number at all times. Each row sets a function, which lets
// the lookup call it without a null test.
constexpr Metric metrics[] = {
    {"house builder", field<&GameStats::totalBuildingsResidential>},
    {"entrepreneur", field<&GameStats::totalBuildingsCommercial>},
    {"industrial magnate", field<&GameStats::totalBuildingsIndustrial>},
    {"nature lover", field<&GameStats::totalBuildingsDecorations>},
    {"community spirit", field<&GameStats::totalBuildingsCommunity>},
    {"community provider", field<&GameStats::totalBuildingsUtilities>},
    {"farmer", field<&GameStats::totalBuildingsFarming>},
    {"commander", field<&GameStats::totalBuildingsMilitary>},
    {"road worker", field<&GameStats::totalRoadsPlaced>},
    {"path layer", field<&GameStats::totalPathsPlaced>},
    {"relocator", field<&GameStats::totalBuildingsMoved>},
    {"river master", field<&GameStats::totalWaterPlaced>},
    {"demolisher", field<&GameStats::totalBuildingsDestroyed>},
    {"improver", field<&GameStats::totalBuildingsUpgraded>},
    {"master upgrader", field<&GameStats::totalUpgradesToLevelTen>},
    {"storage depot", field<&GameStats::warehouseCapacity>},
    {"city builder", field<&GameStats::residential>},
    {"city employer", jobs},
    {"developer", field<&GameStats::totalSpentOnResidential>},
    {"commercial baron", field<&GameStats::totalSpentOnCommercial>},
    {"captain of industry", field<&GameStats::totalSpentOnIndustrial>},
    {"community focused", field<&GameStats::totalSpentOnCommunity>},
    {"ecologist", field<&GameStats::totalSpentOnDecorations>},
    {"agriculturalist", field<&GameStats::totalSpentOnFarming>},
    {"strategist", field<&GameStats::totalSpentOnMilitary>},
    {"power mad", supplied<Resource::Power>},
    {"water provider", supplied<Resource::Water>},
    {"horticulturist", supplied<Resource::Food>},
    {"trash collector", supplied<Resource::Trash>},
    {"tax inspector", field<&GameStats::totalCollectFromCommercial>},
    {"tax collector", field<&GameStats::totalCollectFromIndustrial>},
    {"tax man", field<&GameStats::totalCollectFromMilitary>},
    {"city investor", field<&GameStats::totalMoneySpent>},
    {"city banker", field<&GameStats::getMoney>},
    {"big spender", field<&GameStats::totalGoldSpent>},
    {"prospector", field<&GameStats::getGold>},
    {"social butterfly", field<&GameStats::citiesVisited>},
    {"attentive host", hoursPlayed},
    {"gold miner", field<&GameStats::totalGoldCollected>},
    {"puzzle gamer", field<&GameStats::score>},
    {"land owner", field<&GameStats::citySize>},
    {"cut the ribbon", field<&GameStats::unlockedBuildingsCount>},
    {"city tycoon", field<&GameStats::totalGoldSpent>},
    {"firefighter", field<&GameStats::otherCityFires>},
    {"networker", field<&GameStats::citiesLiked>},
    {"master city builder", field<&GameStats::residential>},
    {"master employer", jobs},
    {"master improver", field<&GameStats::totalUpgradesToLevelTen>},
    {"land proprietor", field<&GameStats::citySize>},
    {"be the boss", field<&GameStats::totalBuildingsCommercial>},
    {"landscaper", field<&GameStats::totalBuildingsMoved>},
    {"master developer", field<&GameStats::totalBuildingsResidential>},
    {"industrial mogul", field<&GameStats::totalBuildingsIndustrial>},
    {"conservationist", field<&GameStats::totalBuildingsDecorations>},
    {"power seller", traded<Resource::Power, &Trade::totalSold>},
    {"water seller", traded<Resource::Water, &Trade::totalSold>},
    {"food seller", traded<Resource::Food, &Trade::totalSold>},
    {"trash seller", traded<Resource::Trash, &Trade::totalSold>},
    {"power buyer", traded<Resource::Power, &Trade::totalPurchased>},
    {"water buyer", traded<Resource::Water, &Trade::totalPurchased>},
    {"food buyer", traded<Resource::Food, &Trade::totalPurchased>},
    {"trash buyer", traded<Resource::Trash, &Trade::totalPurchased>},
    {"gardener", field<&GameStats::totalTexturesChanged>},
};

}  // namespace

double measureAchievement(const GameStats& stats, std::string_view name) {
    // The projection compares `name` with the `achievement` of each row in turn, and the search
    // gives the end of the table when none matches.
    const Metric* metric = std::ranges::find(metrics, name, &Metric::achievement);
    // The end must be ruled out before the call. A name without a row measures 0, which a caller
    // cannot tell from a listed one that has made no progress.
    return metric == std::end(metrics) ? 0 : metric->measure(stats);
}

}  // namespace varnholt
