#include "scenes/citystats/tallies/overview.h"

#include "core/gamestats.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <algorithm>

namespace varnholt {

namespace {

std::string moodSentence(const Language& language, double happiness) {
    if (happiness >= 1.2)
        return language.translate(
            "you're doing brilliantly and your citizens are very happy living in your city");
    if (happiness >= 0.9)
        return language.translate(
            "you're doing well and your citizens are happy living in your city");
    const std::string complaint =
        happiness > 0.7
            ? language.translate("your citizens are unhappy living in your city.  you need to "
                                 "build some new community buildings or upgrade your existing "
                                 "ones to increase your city's happiness")
            : language.translate("your citizens are seriously unhappy living in your city.  you "
                                 "need to build some additional community buildings to increase "
                                 "your city's happiness");
    return complaint + ". " + language.translate("adding trees and parks will also help");
}

std::string incomeSentence(const Language& language, double multiplier) {
    if (multiplier < 1)
        return language.translate("balance employment and increase happiness to earn more income");
    return language.translate("based on your city's current employment level and happiness you "
                              "will receive <>% of available income",
                              std::floor(multiplier * 100));
}

std::string cleanRating(const Language& language, double surplus) {
    if (surplus > 2)
        return language.translate(
            "your ecology rating is very good and your pollution is very low");
    if (surplus > 1.3)
        return language.translate("your ecology rating is good and your pollution is low");
    return language.translate(
        "your ecology rating is average but your pollution will become a problem soon");
}

std::string pollutedRating(const Language& language, double pollution, double ecology) {
    if (ecology <= 0 || pollution / ecology > 2)
        return language.translate("your pollution is critical and your ecology is far too low");
    if (pollution / ecology > 1.3)
        return language.translate("your pollution rating is too high and your ecology is low");
    return language.translate(
        "your pollution rating is below average and your ecology will become a problem soon");
}

}  // namespace

std::string populationAdvice(const Language& language, const GameStats& stats) {
    const double spareJobs = stats.commercial + stats.industrial - stats.residential;
    if (spareJobs > 1)
        return language.translate("you have <> more jobs than people in your city",
                                  comma_value(spareJobs)) +
               ".  " +
               language.translate("you need to build some new residential buildings to attract "
                                  "more people into your city or upgrade your existing ones");
    if (spareJobs < -1)
        return language.translate("you have <> people unemployed in your city",
                                  comma_value(-spareJobs)) +
               ".  " +
               (stats.commercial > 2 * stats.industrial
                    ? language.translate("you need to build some new industrial buildings or "
                                         "upgrade your existing ones")
                    : language.translate("you need to build some new commercial buildings or "
                                         "upgrade your existing ones"));
    if (stats.residential == 0)
        return language.translate(
            "you have no people living in your city. you need to build residential, commercial "
            "and industrial buildings so people can live and work here");
    return language.translate("well done. every person living in your city has a job");
}

std::string happinessAdvice(const Language& language, const GameStats& stats) {
    const double happiness = mclamp(stats.rt_Happiness, 0.5, 1.5);
    return language.translate("your happiness rating is <>%", roundHalfUp(happiness * 100)) +
           ".  " + moodSentence(language, happiness) + ".   " +
           incomeSentence(language, stats.incomeMulitplier);
}

std::string ecologyAdvice(const Language& language, const GameStats& stats) {
    if (stats.pollution == 0)
        return language.translate("you have no pollution!");
    std::string rating;
    if (stats.ecology > stats.pollution)
        rating = cleanRating(language, stats.ecology / stats.pollution - 1) + ".  ";
    else if (stats.ecology < stats.pollution)
        rating = pollutedRating(language, stats.pollution, stats.ecology) + ".  ";
    return rating + language.translate("increasing your ecology and reducing your pollution will "
                                       "increase your income and your residents will be happier");
}

Usage resourceUsage(const GameStats& stats, Resource resource) {
    const Trade& trade = stats.trade[resource];
    Usage usage{stats.required[resource], stats.supply[resource] + trade.buying};
    if (stats.supply[resource] > 0)
        usage.spare = mclamp(1 - (usage.used + trade.selling) / usage.total, 0, 1);
    return usage;
}

Usage ecologyUsage(const GameStats& stats) {
    return {stats.pollution, stats.ecology,
            stats.ecology > 0 ? mclamp(1 - stats.pollution / stats.ecology, 0, 1) : 0};
}

std::vector<double> chartValues(const DaySeries& series, double most) {
    std::vector<double> values;
    for (int day = historyDays; day >= 1; --day) {
        const double value = mclamp(series.day(day), 0, most);
        if (!values.empty())
            values.push_back(values.back() - (values.back() - value) / 2);
        values.push_back(value);
    }
    return values;
}

}  // namespace varnholt
