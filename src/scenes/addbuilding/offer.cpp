/*
 * Works out on what terms a building kind can be had, puts them into words, and books an unlock.
 * The functions that take a City keep nothing between calls, so an answer holds until the purse,
 * the level or the city changes. unlockBuilding is the one that writes, and it takes a price that
 * the caller has chosen, such as one from getUnlockPrice.
 */
#include "scenes/addbuilding/offer.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "scenes/shared/kinds.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <algorithm>
#include <cmath>

namespace varnholt {
namespace {

constexpr double unlockMoneyPerLevel = 10'000;

void addYieldFacts(Facts& facts, const Language& language, const BuildingSpec& spec) {
    // Gold wins: a kind that yields both gold and money shows the gold alone. The store is given
    // as one yield, so 3 gold a round also reads as 3 gold stored.
    if (spec.yieldGold > 0) {
        facts.push_back({language.translate("income"),
                         language.translate("<> gold every <>", spec.yieldGold,
                                            convert_minutes(language, spec.timeToYield))});
        facts.push_back(
            {language.translate("stores (when offline)"), goldText(language, spec.yieldGold)});
    } else if (spec.yield > 0) {
        addIncomeFacts(facts, language, spec.yield, spec.timeToYield);
    }
}

std::optional<Resource> getMainProduct(const BuildingSpec& spec) {
    if (spec.type == BuildingType::Farming && spec.food > 0)
        return Resource::Food;
    // Amounts below 1 are passed over and the first one left wins: with power 0.6, water 40 and
    // trash 15, water is named.
    if (spec.type == BuildingType::Utilities)
        for (const Resource resource : {Resource::Power, Resource::Water, Resource::Trash})
            if (std::floor(spec.resources()[resource]) > 0)
                return resource;
    return std::nullopt;
}

}  // namespace

Offer getOffer(const City& city, const BuildingSpec& spec) {
    // The order of the tests matters: an owned unique kind gives OwnedAlready even if it is
    // locked, and a locked one gives Unlock whether or not the player could pay its price.
    if (isOwnedUnique(city, spec.name))
        return Offer::OwnedAlready;
    if (!isBuildingUnlocked(city.gameStats, spec))
        return Offer::Unlock;
    const BuildPrice price = getBuildPrice(city, spec.name);
    if (canAfford(city.gameStats, price))
        return Offer::Build;
    return price.isGold ? Offer::GetGold : Offer::GetMoney;
}

Facts describeOffer(const City& city, const BuildingSpec& spec) {
    const Language& language = city.language;
    Facts facts{{language.translate("price"), priceText(language, getBuildPrice(city, spec.name))}};
    if (spec.residential > 0)
        facts.push_back({language.translate("residents"), comma_value(spec.residential)});
    if (spec.jobs > 0) {
        facts.push_back({language.translate("employs"), comma_value(spec.jobs)});
        if (spec.type == BuildingType::Arcology)
            facts.back().value += " (" + language.translate(spec.employment) + ")";
    }
    addYieldFacts(facts, language, spec);
    facts.push_back({language.translate("type"), language.translate(toText(spec.type))});
    if (const auto product = getMainProduct(spec))
        facts.push_back({language.translate("provides"),
                         amountText(language, spec.resources()[*product], *product)});
    facts.push_back({language.translate("size"), sizeText(spec.size)});
    addServiceFacts(facts, language, spec.cityService, spec.radius);
    return facts;
}

std::optional<std::string> getRequirement(const City& city, const BuildingSpec& spec) {
    const Language& language = city.language;
    if (spec.onRoad)
        return language.translate("must be placed on road");
    if (spec.onWater)
        return language.translate("must be placed on water");
    if (spec.onShore)
        return language.translate("must be placed on a shoreline");
    if (spec.nextToWater)
        return language.translate("must be placed near water");
    if (spec.needsRailway)
        return language.translate("must be placed next to railway");
    // Comes last, so an owned unique kind that belongs on water still speaks of water here, while
    // getOffer reports that it is owned.
    if (isOwnedUnique(city, spec.name))
        return language.translate("you can only have one of these in your city");
    return std::nullopt;
}

BuildPrice getUnlockPrice(const BuildingSpec& spec, bool inGold) {
    const double money = spec.unlock * unlockMoneyPerLevel;
    // Level 12 costs 12 * 10,000 = 120,000 in money. In gold the quotient is raised to at least 1
    // before rounding down, so 0.4 becomes 1 and 2.9 becomes 2; raised afterwards or not at all, a
    // low level would come out at 0.
    return {floorTo<std::int64_t>(inGold ? std::max(money / moneyPerGold, 1.0) : money), inGold};
}

void unlockBuilding(Record& record, const BuildingSpec& spec, std::optional<BuildPrice> price) {
    // The caller must know that the kind is still locked and the price affordable: neither is
    // looked at here, and a second call would add the name and take the price again.
    record.unlockedBuildings += spec.name + "|";
    ++record.unlockedBuildingsCount;
    if (!price) {
        ++record.adsShownToUnlockBuildings;
        return;
    }
    const auto amount = static_cast<double>(price->amount);
    if (price->isGold) {
        record.addGold(-amount);
        record.totalGoldSpent += amount;
        record.totalGoldSpentOnUnlocking += amount;
    } else {
        record.addMoney(-amount);
        record.totalMoneySpent += amount;
        record.totalMoneySpentOnUnlocking += amount;
    }
}

}  // namespace varnholt
