#include "city/model/goals.h"

#include "city/model/city.h"
#include "city/model/goalrules.h"
#include "core/gamestats.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <fmt/core.h>

#include <span>

namespace varnholt {
namespace {

constexpr int topStar = 5;
constexpr int lastTutorialLevel = 14;
constexpr std::int64_t tutorialMoneyPerCopy = 2500;

// Two achievements grade the other goals, and pay this much gold for each star that they have.
constexpr const char* masterfulHost = "masterful host";
constexpr const char* challengeMaster = "challenge master";
constexpr std::int64_t goldPerMasterStar = 5;

template <class GoalRecord>
void setProgress(GoalRecord& record, double reached, double target) {
    record.percent = target > 0 ? std::clamp(floorTo(reached / target * 100), 0, 100) : 100;
    record.progress = fmt::format("{}%", record.percent);
}

void setComplete(AchievementRecord& record, const Language& language) {
    record.percent = 100;
    record.progress = language.translate("complete");
}

void describe(AchievementRecord& record, const AchievementRow& reached, const AchievementRow& next,
              double metric, const Language& language) {
    record.currentMoney = reached.rewardMoney;
    record.currentGold = reached.rewardGold;
    record.rewardMoney = next.rewardMoney;
    record.rewardGold = next.rewardGold;
    record.message = language.translate(next.message, comma_value(next.threshold));
    if (reached.star == topStar)
        setComplete(record, language);
    else
        setProgress(record, metric, next.threshold);
}

/// Climbs through the thresholds that the metric has reached, but to no more than one new star. A
/// star that waits to be paid stays as it is, or its reward would be lost.
AchievementRecord grade(std::span<const AchievementRow> rows, double metric,
                        const AchievementRecord& stored, const Language& language) {
    const int storedStar = std::clamp(stored.star, 0, topStar);
    AchievementRecord record;
    record.star = storedStar;
    record.active = stored.active;
    if (!stored.active && storedStar < topStar && metric != 0 &&
        metric >= rows[storedStar].threshold)
        ++record.star;
    record.awarded = record.star > storedStar;

    if (record.star == 0 || metric == 0)
        describe(record, rows.front(), rows.front(), metric, language);
    else
        describe(record, rows[record.star - 1], rows[std::min(record.star, topStar - 1)], metric,
                 language);
    return record;
}

/// Grades one of the two masters: a star for every `perStar` that has been `reached`. Returns the
/// share, in percent, that its goal text asks for.
int gradeMaster(AchievementRecord& record, double reached, double perStar,
                const Language& language) {
    // A star that waits to be paid stays as it is, or its reward would be lost.
    if (!record.active && perStar > 0)
        record.star = std::clamp(floorTo(reached / perStar), record.star, topStar);

    const int nextStar = std::min(record.star + 1, topStar);
    record.currentMoney = record.rewardMoney = 0;
    record.currentGold = goldPerMasterStar * record.star;
    record.rewardGold = goldPerMasterStar * nextStar;
    if (record.star == topStar)
        setComplete(record, language);
    else
        setProgress(record, reached, perStar * nextStar);
    return nextStar * 100 / topStar;
}

/// A new star waits to be paid, and holds back the next pass until it is.
void activate(GameStats& stats, AchievementRecord& record) {
    record.active = true;
    ++stats.achievementsActive;
}

/// The copies that stand come first, and the group's first kind stands in for the missing ones.
int listCopies(const RequirementGroup& group, const BuildingCounts& placed,
               std::vector<std::string>& list) {
    int have = 0;
    for (const std::string& id : group.ids) {
        const int copies = std::min(placed[id], group.target - have);
        list.insert(list.end(), copies, id);
        have += copies;
    }
    list.insert(list.end(), group.target - have, group.ids.front());
    return have;
}

void tallyChallenge(const City& city, const ChallengeRow& row, ChallengeRecord& record) {
    int progress = 0;
    std::vector<std::string> items;
    record.buildings.clear();
    for (const RequirementGroup& group : getRequirementGroups(row.name)) {
        progress += listCopies(group, city.buildingsPlaced, record.buildings);
        items.push_back((group.target > 1 ? fmt::format("{}x ", group.target) : "") +
                        city.language.translate(group.label));
    }

    setProgress(record, progress, row.threshold);
    record.rewardMoney = row.rewardMoney;
    record.rewardGold = row.rewardGold;
    record.message = row.message;
    record.translation = city.language.translate("build") + ": " + join(items, ", ");
    if (progress >= row.threshold && !record.complete)
        record.complete = record.active = true;
}

void tallyTutorial(City& city, const TutorialRow& row, TutorialRecord& record) {
    const int copies = city.buildingsPlaced[row.building];
    setProgress(record, copies, row.count);
    record.rewardMoney = row.count * tutorialMoneyPerCopy;
    record.message = city.language.translate(row.message);
    record.building = row.building;
    record.index = row.key;
    record.buildMenu = row.buildMenu;
    if (copies >= row.count && !record.complete) {
        record.complete = record.active = true;
        city.gameStats.addMoney(static_cast<double>(record.rewardMoney));
        city.events.tutorialPaid.emit(record.rewardMoney);
    }
}

}  // namespace

void recalculateAchievements(City& city) {
    GameStats& stats = city.gameStats;
    const std::span<const AchievementRow> table = city.goals.achievements;
    if (!stats.myMap || stats.achievementsActive > 0 || table.size() % topStar != 0)
        return;

    std::size_t stars = 0;
    for (std::size_t first = 0; first < table.size(); first += topStar) {
        const std::string& name = table[first].name;
        AchievementRecord& record = stats.achievements[name];
        record = grade(table.subspan(first, topStar), measureAchievement(stats, name), record,
                       city.language);
        if (record.awarded)
            activate(stats, record);
        stars += static_cast<std::size_t>(record.star);
    }

    const auto found = stats.achievements.find(masterfulHost);
    if (found == stats.achievements.end())
        return;
    // Its own last star cannot be among those that earn it.
    if (stars + 1 == table.size())
        ++stars;
    AchievementRecord& host = found->second;
    const int oldStar = host.star;
    const int share = gradeMaster(host, static_cast<double>(stars),
                                  static_cast<double>(table.size()) / topStar, city.language);
    host.message = city.language.translate("complete <>% of the achievements", share);
    if (host.star > oldStar)
        activate(stats, host);
}

void recalculateChallenges(City& city) {
    GameStats& stats = city.gameStats;
    if (!stats.myMap)
        return;
    city.countBuildings();

    int completed = 0;
    for (const ChallengeRow& row : city.goals.challenges) {
        ChallengeRecord& record = stats.challenges[row.name];
        tallyChallenge(city, row, record);
        completed += record.complete ? 1 : 0;
    }

    const auto found = stats.achievements.find(challengeMaster);
    if (found == stats.achievements.end())
        return;
    AchievementRecord& master = found->second;
    const int oldStar = master.star;
    const int share =
        gradeMaster(master, completed, static_cast<double>(city.goals.challenges.size()) / topStar,
                    city.language);
    master.message = city.language.translate("complete <>% of the challenges", share);
    // Its star waits to be paid like any other, but holds back no other star.
    if (master.star > oldStar)
        master.active = true;
}

void recalculateTutorials(City& city) {
    GameStats& stats = city.gameStats;
    if (!stats.myMap || stats.firstLoad || stats.level > lastTutorialLevel)
        return;

    int completed = 0;
    for (const TutorialRow& row : city.goals.tutorials) {
        TutorialRecord& record = stats.tutorials[row.key];
        tallyTutorial(city, row, record);
        completed += record.complete ? 1 : 0;
    }

    if (stats.tutorialsCompleted < completed || !stats.hasTutorialsLoaded) {
        stats.tutorialHasChanged = true;
        stats.tutorialsCompleted = completed;
    }
    stats.hasTutorialsLoaded = true;
}

}  // namespace varnholt
