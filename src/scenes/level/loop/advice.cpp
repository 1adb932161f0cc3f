/*
 * Picks the one message that matters most for the state of the city, with the icon that goes with
 * it. getAdvice asks about supply first, then pollution, then jobs, and stops at the first that
 * has something to say. getHappinessReport stands apart and words the happiness value alone.
 * Everything is read from the GameStats passed in, and nothing is kept between calls.
 */
#include "scenes/level/loop/advice.h"

#include "core/gamestats.h"
#include "core/numbers.h"
#include "core/textkey.h"
#include "scenes/shared/wording.h"
#include "utils/language.h"

#include <cmath>

namespace varnholt {

namespace {

// One row for each resource, its texts running from the worst case to the mildest. The warning
// travels with the text, so that the message's icon fits it.
struct SupplyTexts {
    Warning warning;
    const char* none;
    const char* notEnough;
    const char* low;
};
constexpr PerResource<SupplyTexts> supplyTexts{
    {Warning::Power, textKey("you have no power to run your city"),
     textKey("you do not have enough power to run your city"),
     textKey("you are running low on power for your city")},
    {Warning::Water, textKey("you have no water to run your city"),
     textKey("you do not have enough water to run your city"),
     textKey("you are running low on water for your city")},
    {Warning::Food, textKey("you have no food for your city"),
     textKey("you do not have enough food to run your city"),
     textKey("you are running low on food for your city")},
    {Warning::Trash, textKey("you have no trash collection for your city"),
     textKey("you do not have enough trash collection to run your city"),
     textKey("you are running low on trash collection for your city")}};

struct JobsText {
    /// The share of residents without a job, or of jobs too many, in per cent.
    double above;
    const char* unemployment;
    const char* shortStaffed;
};
// The limits must fall from row to row, because the first one exceeded is taken. The last row also
// counts as the mild case in adviseOnJobs.
constexpr std::array<JobsText, 4> jobsTexts{{
    {75, textKey("your city has critical unemployment."),
     textKey("your city is critically short staffed.")},
    {50, textKey("your city has major unemployment."),
     textKey("your city is massively short staffed.")},
    {25, textKey("your city has high unemployment."), textKey("your city is very short staffed.")},
    {10, textKey("your city has low unemployment"), textKey("your city is short staffed")},
}};

Advice adviseOnSupply(const GameStats& stats, const Language& language) {
    const auto available = [&](Resource resource) {
        return stats.supply[resource] + stats.trade[resource].buying;
    };
    // The pointer to member picks the column and the resource the row, so one helper serves all
    // three degrees.
    const auto say = [&](Resource resource, const char* SupplyTexts::*text) {
        const SupplyTexts& texts = supplyTexts[resource];
        return Advice{language.translate(texts.*text), texts.warning};
    };
    // Each degree is checked for every resource before the next, so missing trash collection
    // outranks power that is merely low. This pass also keeps zero out of the division further
    // down.
    for (const Resource resource : allResources)
        if (available(resource) == 0)
            return say(resource, &SupplyTexts::none);
    if (stats.buildingsWithoutRoads > 0)
        return {language.translate("there are buildings that need roads"), Warning::Road};
    // What is sold counts as needed. With 80 required, 30 sold, 90 supplied and 10 bought, 110
    // stands against 100 and the supply falls short.
    for (const Resource resource : allResources)
        if (stats.required[resource] + stats.trade[resource].selling > available(resource))
            return say(resource, &SupplyTexts::notEnough);
    // Low means that less than a tenth is left over: 95 required of 100 available leaves 0.05 and
    // is reported, 85 leaves 0.15 and is not.
    for (const Resource resource : allResources)
        if (1 - stats.required[resource] / available(resource) < 0.1)
            return say(resource, &SupplyTexts::low);
    return {};
}

Advice adviseOnJobs(const GameStats& stats, const Language& language) {
    // Positive when residents lack jobs, negative when jobs lack residents. A gap under ten is
    // passed over, however large its share in a small city.
    const double idle = stats.residential - (stats.commercial + stats.industrial);
    if (std::abs(idle) < 10)
        return {};
    // With no residents the share is set to 100, which avoids dividing by zero and reports the
    // worst shortage of staff. The floor is taken before the sign is dropped, so 27.5% too few
    // jobs counts as 27 and 27.5% too many as 28.
    const double share =
        stats.residential == 0 ? 100 : std::abs(std::floor(idle / stats.residential * 100));
    // With 200 residents and 140 jobs, 60 are idle and the share is 30: above 25 but not above 50,
    // so unemployment is called high. A share of 10 or less gives no advice.
    for (const JobsText& row : jobsTexts) {
        if (share <= row.above)
            continue;
        if (idle < 0)
            return {language.translate(row.shortStaffed) + " " +
                        language.translate("add more residents"),
                    BuildingIcon{"r7"}};
        // Compares addresses, so row has to stay a reference into the table; a copy would never
        // match.
        const bool isMild = &row == &jobsTexts.back();
        return {language.translate(row.unemployment) +
                    (isMild ? "" : " " + language.translate("add more jobs")),
                BuildingIcon{"c18"}};
    }
    return {};
}

}  // namespace

// An empty text is the sign that a check found nothing, and the caller gets one too when the city
// has no problem.
Advice getAdvice(const GameStats& stats, const Language& language) {
    if (Advice advice = adviseOnSupply(stats, language); !advice.text.empty())
        return advice;
    if (stats.pollution > stats.ecology)
        return {language.translate("there is too much pollution in your city"),
                BuildingIcon{"t12"}};
    return adviseOnJobs(stats, language);
}

// Has something to report at any value, unlike getAdvice. At 0.6 or below a single sentence
// without a number is given; at 0.85 the call to increase happiness is followed by 85%. The value
// is not clamped here, so 1.6 reads 160%, while the top bar stops at 150%.
Advice getHappinessReport(const GameStats& stats, const Language& language) {
    const double happiness = stats.rt_Happiness;
    if (happiness <= 0.6)
        return {language.translate("city happiness is critically low"), HappinessIcon{}};

    const std::string stop = fullStop(language, 1);
    const std::string verdict =
        happiness > 0.95  ? language.translate("well done!") + " "
        : happiness > 0.8 ? language.translate("you need to increase happiness") + stop
                          : language.translate("you really need to increase happiness") + stop;
    return {verdict + language.translate("city happiness is <>%", roundHalfUp(happiness * 100)),
            HappinessIcon{}};
}

}  // namespace varnholt
