/*
 * Turns the city's figures into translated sentences by comparing them with fixed thresholds. The
 * functions keep no state, so they can be called in any order. Employment, ecology and mood give a
 * `Counsel`, whose halves `joined` puts together; the others give plain text. The supply sentences
 * come from one table indexed by resource, and `isShortOf` and `adviseOnSupply` both measure
 * against the sum from `available`.
 */
#include "scenes/shared/counsel.h"

#include "core/gamestats.h"
#include "core/numbers.h"
#include "core/textkey.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

// `surplus` is how far ecology exceeds pollution, as a multiple of the pollution: 350 against 100
// gives 2.5 and the best sentence, 200 against 100 gives 1 and the last one.
std::string cleanRating(const Language& language, double surplus) {
    if (surplus > 2)
        return language.translate(
            "your ecology rating is very good and your pollution is very low");
    if (surplus > 1.3)
        return language.translate("your ecology rating is good and your pollution is low");
    return language.translate(
        "your ecology rating is average but your pollution will become a problem soon");
}

// Works on the plain ratio of the two: pollution of 150 against ecology of 100 is 1.5 and gives
// the middle sentence. The test for an ecology of zero or less comes first, so that the division
// is not reached with it.
std::string pollutedRating(const Language& language, double pollution, double ecology) {
    if (ecology <= 0 || pollution / ecology > 2)
        return language.translate("your pollution is critical and your ecology is far too low");
    if (pollution / ecology > 1.3)
        return language.translate("your pollution rating is too high and your ecology is low");
    return language.translate(
        "your pollution rating is below average and your ecology will become a problem soon");
}

// What is bought in trade counts like the city's own supply, so a city that produces nothing can
// still be well provided.
double available(const GameStats& stats, Resource resource) {
    return stats.supply[resource] + stats.trade[resource].buying;
}

/// Whole sentences, since other languages bend the rest of each to the resource.
struct SupplyKeys {
    // The table below fills these by position, so a new or moved field has to be moved in all four
    // of its blocks too.
    const char *unneeded, *none, *tooLittle, *low, *enough, *plenty;
};

// One block for each resource, in the order power, water, food, trash collection. `shortageIcon`
// lists its pictures in the same order.
constexpr PerResource<SupplyKeys> supplyKeys{
    {textKey("you have no buildings that require power"),
     textKey("you have a massive power shortage! you do not have any power to run your city"),
     textKey("you do not have enough power to run your city"),
     textKey("you are running low on power for your city"),
     textKey("you have enough power to run your city"),
     textKey("you have plenty of power to run your city")},
    {textKey("you have no buildings that require water"),
     textKey("you have a massive water shortage! you do not have any water to run your city"),
     textKey("you do not have enough water to run your city"),
     textKey("you are running low on water for your city"),
     textKey("you have enough water to run your city"),
     textKey("you have plenty of water to run your city")},
    {textKey("you have no buildings that require food"),
     textKey("you have a massive food shortage! you do not have any food to run your city"),
     textKey("you do not have enough food to run your city"),
     textKey("you are running low on food for your city"),
     textKey("you have enough food to run your city"),
     textKey("you have plenty of food to run your city")},
    {textKey("you have no buildings that require trash collection"),
     textKey("you have a massive trash collection shortage! you do not have any trash collection "
             "to run your city"),
     textKey("you do not have enough trash collection to run your city"),
     textKey("you are running low on trash collection for your city"),
     textKey("you have enough trash collection to run your city"),
     textKey("you have plenty of trash collection to run your city")},
};

}  // namespace

// With one half empty, adding the two gives the other half alone, without a stray separator; with
// both empty the result is empty.
std::string Counsel::joined(std::string_view between) const {
    return verdict.empty() || remedy.empty() ? verdict + remedy
                                             : verdict + std::string(between) + remedy;
}

// Compares the jobs in shops and industry with the residents. A difference of up to 1 either way
// counts as balance. With 50 commercial, 30 industrial and 60 residential there are 20 spare jobs,
// and the advice is to build homes.
Counsel adviseOnEmployment(const Language& language, const GameStats& stats) {
    const double spareJobs = stats.commercial + stats.industrial - stats.residential;
    if (spareJobs > 1)
        return {language.translate("you have <> more jobs than people in your city",
                                   comma_value(spareJobs)),
                language.translate("you need to build some new residential buildings to attract "
                                   "more people into your city or upgrade your existing ones")};
    // The sign is turned, so that the text shows a positive number. Industry is advised only when
    // commerce is more than twice as large: 50 against 20 asks for industrial buildings, 50
    // against 30 for commercial ones.
    if (spareJobs < -1)
        return {language.translate("you have <> people unemployed in your city",
                                   comma_value(-spareJobs)),
                stats.commercial > 2 * stats.industrial
                    ? language.translate("you need to build some new industrial buildings or "
                                         "upgrade your existing ones")
                    : language.translate("you need to build some new commercial buildings or "
                                         "upgrade your existing ones")};
    // Only a balanced city gets this far. Without this test, one with neither people nor jobs
    // would be praised for full employment.
    if (stats.residential == 0)
        return {language.translate(
            "you have no people living in your city. you need to build residential, commercial and "
            "industrial buildings so people can live and work here")};
    return {language.translate("well done. every person living in your city has a job")};
}

Counsel adviseOnEcology(const Language& language, const GameStats& stats) {
    // Leaves early also because the ratio further down divides by the pollution.
    if (stats.pollution == 0)
        return {language.translate("you have no pollution!")};
    Counsel advice{
        .remedy = language.translate("increasing your ecology and reducing your pollution will "
                                     "increase your income and your residents will be happier")};
    // Equal figures match neither branch: the verdict stays empty and the remedy stands alone.
    // Ecology of 300 against pollution of 100 gives a surplus of exactly 2, which is still "good"
    // and not "very good".
    if (stats.ecology > stats.pollution)
        advice.verdict = cleanRating(language, stats.ecology / stats.pollution - 1);
    else if (stats.ecology < stats.pollution)
        advice.verdict = pollutedRating(language, stats.pollution, stats.ecology);
    return advice;
}

std::string happinessRating(const Language& language, double happiness) {
    return language.translate("your happiness rating is <>%", roundHalfUp(happiness * 100));
}

Counsel adviseOnMood(const Language& language, double happiness) {
    if (happiness >= 1.2)
        return {language.translate(
            "you're doing brilliantly and your citizens are very happy living in your city")};
    if (happiness >= 0.9)
        return {language.translate(
            "you're doing well and your citizens are happy living in your city")};
    return {happiness > 0.7
                ? language.translate("your citizens are unhappy living in your city.  you need to "
                                     "build some new community buildings or upgrade your existing "
                                     "ones to increase your city's happiness")
                : language.translate(
                      "your citizens are seriously unhappy living in your city.  you need to build "
                      "some additional community buildings to increase your city's happiness"),
            language.translate("adding trees and parks will also help")};
}

// Below 1 the player gets advice in place of a percentage. From 1 upwards the figure is rounded
// down: 1.257 is shown as 125.
std::string adviseOnIncome(const Language& language, double multiplier) {
    if (multiplier < 1)
        return language.translate("balance employment and increase happiness to earn more income");
    return language.translate("based on your city's current employment level and happiness you "
                              "will receive <>% of available income",
                              std::floor(multiplier * 100));
}

const char* shortageIcon(Resource resource) {
    return PerResource<const char*>{"popupnopower", "popupnowater", "popupnofood",
                                    "popupnotrash"}[resource];
}

// Gives the same sentence whether there is too little or nothing at all; `adviseOnSupply` tells
// the two apart.
std::string shortageText(const Language& language, Resource resource) {
    return language.translate(supplyKeys[resource].tooLittle);
}

// An exact match is no shortage, though `adviseOnSupply` then says that the city is running low.
bool isShortOf(const GameStats& stats, Resource resource) {
    return available(stats, resource) < stats.required[resource];
}

std::string adviseOnSupply(const Language& language, const GameStats& stats, Resource resource) {
    const SupplyKeys& keys = supplyKeys[resource];
    const double needed = stats.required[resource];
    const double had = available(stats, resource);
    // Has to come before the test for no supply, or a city that needs nothing and has nothing
    // would be told of a massive shortage.
    if (needed == 0)
        return language.translate(keys.unneeded);
    // Past this point `had` is above zero and at least `needed`, so the division below is sound
    // and `spare` is not negative.
    if (had <= 0 || had < needed)
        return language.translate(had <= 0 ? keys.none : keys.tooLittle);
    // The share of the supply that is left over, not a share of the need: 75 needed out of 100
    // leaves 0.25, which is "enough", 95 leaves about 0.05, which is "low", and 40 leaves 0.6,
    // which is "plenty".
    const double spare = 1 - needed / had;
    if (spare < 0.1)
        return language.translate(keys.low);

    // The percentage is cut to a whole number before it is compared, so a spare share of 0.109
    // becomes 10 and adds no figure, while 0.25 adds "25%".
    std::string line = language.translate(spare > 0.5 ? keys.plenty : keys.enough);
    // Only English is short enough to fit the figure on the line.
    if (const int percent = static_cast<int>(spare * 100);
        percent > 10 && language.getLanguage() == "en")
        line += fmt::format(".  the {} surplus in your city is {}%",
                            resource == Resource::Trash ? "trash collection" : toText(resource),
                            percent);
    return line;
}

}  // namespace varnholt
