/*
 * Turns the game's statistics into the advice, usage shares and chart points of a summary. The
 * advice functions join sentences from the shared counsel with the language's own full stops,
 * while the usage and chart functions are plain arithmetic on the stats.
 */
#include "scenes/citystats/tallies/overview.h"

#include "core/gamestats.h"
#include "core/numbers.h"
#include "scenes/shared/counsel.h"
#include "scenes/shared/wording.h"

#include <algorithm>

namespace varnholt {

std::string populationAdvice(const Language& language, const GameStats& stats) {
    return adviseOnEmployment(language, stats).joined(fullStop(language));
}

std::string happinessAdvice(const Language& language, const GameStats& stats) {
    // The rating and the mood advice share this clamped value, so they cannot disagree.
    const double happiness = mclamp(stats.rt_Happiness, 0.5, 1.5);
    return happinessRating(language, happiness) + fullStop(language) +
           adviseOnMood(language, happiness).joined(fullStop(language, 1)) + fullStop(language, 3) +
           adviseOnIncome(language, stats.incomeMulitplier);
}

std::string ecologyAdvice(const Language& language, const GameStats& stats) {
    return adviseOnEcology(language, stats).joined(fullStop(language));
}

Usage resourceUsage(const GameStats& stats, Resource resource) {
    const Trade& trade = stats.trade[resource];
    Usage usage{stats.required[resource], stats.supply[resource] + trade.buying};
    // With a supply of 100, 60 used, 10 sold and none bought, 1 - 70 / 100 leaves 0.3. Without own
    // supply the share stays 0, even if units are bought, and a total of 0 is not divided by.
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
        // The first day has no predecessor, so n days give 2n - 1 values: 10 and 20 become 10, 15,
        // 20.
        if (!values.empty())
            values.push_back(values.back() - (values.back() - value) / 2);
        values.push_back(value);
    }
    return values;
}

}  // namespace varnholt
