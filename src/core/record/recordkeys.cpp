/*
 * Turns a Record into a JSON object and back by walking one list of keys, each of which pairs a
 * name with a function that writes and, mostly, one that reads. Small builders make the plain keys
 * and the variants that round, limit, convert or only write. writeKeys and readKeys both build the
 * list anew from the goal tables, so the two directions share the same names. Goals are packed
 * into texts of digits whose positions follow the rows of those tables, which ties saved records
 * to the row order.
 */
#include "core/record/recordkeys.h"

#include "core/constants.h"
#include "core/numbers.h"
#include "core/record/values.h"
#include "core/text.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace varnholt {
namespace {

constexpr int lastTutorialStep = 15;
// Keeps a star count within a single digit when written, and limits what a digit may give when
// read.
constexpr int maxStars = 5;

/// One key of the saved record. A null from `write` leaves it out; `read` gets null when it is
/// absent.
struct Key {
    std::string name;
    std::function<Json(const Record&)> write;
    // Empty for a key that is only written. readKeys tests for that first, as calling an empty
    // std::function throws.
    std::function<void(Record&, const Json&)> read;
};

/// `place` is a member pointer, or a function from a record to one of its fields.
template <class Place>
Key field(std::string name, Place place) {
    // Both lambdas hold their own copy of `place`, so the key stays usable after this call
    // returns. std::invoke has to yield a reference to the field: const when writing, and
    // changeable when reading, so that the value lands in the record itself.
    return {std::move(name),
            [place](const Record& record) { return saved::write(std::invoke(place, record)); },
            [place](Record& record, const Json& value) {
                saved::read(value, std::invoke(place, record));
            }};
}

// Replaces the write side alone. Whatever read function the key came with stays, so a value can be
// saved in one form and still be loaded into its field in the usual way.
template <class Get>
Key savedAs(Key key, Get get) {
    key.write = [get](const Record& record) { return saved::write(get(record)); };
    return key;
}

/// For the server's and the support's eyes only.
template <class Get>
Key writeOnly(const char* name, Get get) {
    // The key starts with a name and nothing else, so it has no read function and a saved value
    // under this name is ignored on loading.
    return savedAs({.name = name}, get);
}

// Only the saved copy is rounded; the figure in memory keeps its fraction. A total of 12.5 is
// saved as 13 and stays 12.5 until a record is loaded over it.
template <class Place>
Key rounded(std::string name, Place place) {
    return savedAs(field(std::move(name), place), [place](const Record& record) {
        return roundHalfUp(std::invoke(place, record));
    });
}

// The limits apply on reading, not on writing. They are applied after every read, even when the
// key is absent, so the value already in the record is limited too. A saved level of 0 with a
// minimum of 1 becomes 1. The cast brings the result back to the field's own type, so `min` and
// `max` must fit into it.
template <class Number>
Key clamped(const char* name, Number Record::*place, double min, double max) {
    Key key = field(name, place);
    key.read = [=](Record& record, const Json& value) {
        saved::read(value, record.*place);
        record.*place = static_cast<Number>(mclamp(record.*place, min, max));
    };
    return key;
}

// When asNumber finds no number, value_or puts back what the record already holds, so an unfit
// value changes nothing. The write side is that of a plain field.
Key numberOrText(const char* name, double Record::*place) {
    Key key = field(name, place);
    key.read = [place](Record& record, const Json& value) {
        record.*place = asNumber(value).value_or(record.*place);
    };
    return key;
}

// The counterpart for text fields: the value is taken through asText, and the field keeps its
// present text when that gives nothing.
Key textOrNumber(const char* name, std::string Record::*place) {
    Key key = field(name, place);
    key.read = [place](Record& record, const Json& value) {
        record.*place = asText(value).value_or(record.*place);
    };
    return key;
}

// Only true is saved, as the number 1. False and unset both give null and are left out, so the
// difference between them is lost in the saved record.
Key oneOrUnset(const char* name, std::optional<bool> Record::*place) {
    return {name,
            [place](const Record& record) { return record.*place == true ? Json(1) : Json(); },
            [place](Record& record, const Json& value) {
                // JSON compares numbers by value, so 1.0 passes as well, but a boolean true does
                // not equal 1. Any other value leaves the field as it is; reading never sets it to
                // false.
                if (value == 1)
                    record.*place = true;
            }};
}

// Money and gold are private in Purse, so this key goes through its getter and setter, and the
// setter also rounds down. The limits hold in both directions and are tighter than Purse's own:
// with a `max` of 1e7, a balance of 2e7 is saved as 1e7, and a saved -5 is loaded as 0.
Key purse(const char* name, std::int64_t (Purse::*get)() const, void (Purse::*set)(double),
          double max) {
    return {name,
            [=](const Record& record) { return saved::write(mclamp((record.*get)(), 0, max)); },
            [=](Record& record, const Json& value) {
                // Without this test get<double> would throw on a null or a text. The purse then
                // keeps what it holds.
                if (value.is_number())
                    (record.*set)(mclamp(value.get<double>(), 0, max));
            }};
}

// Each "&" becomes a space in the saved copy, while the name in memory is untouched. Reading does
// not undo this, so a name with "&" comes back with the space.
Key cityNameKey() {
    return {"cityName", [](const Record& record) { return replaceAll(record.cityName, "&", " "); },
            [](Record& record, const Json& value) {
                // Reading into a local first keeps an absent or empty name from wiping the one the
                // record has.
                std::string name;
                saved::read(value, name);
                if (!name.empty())
                    record.cityName = name;
            }};
}

/// "powerSelling", "powerBuying", "totalPowerSold", "totalPowerPurchased" and their like.
void addTradeKeys(std::vector<Key>& keys, Resource resource) {
    // Gives a function from a record to one figure of this resource, in the form that field and
    // rounded take. The inner lambda accepts a const or a changeable record, and `-> auto&` makes
    // it return the field itself; a copy would lose what is read.
    const auto place = [resource](double Trade::*figure) {
        return [=](auto& record) -> auto& {
            return record.trade[resource].*figure;
        };
    };
    const std::string word = toText(resource);
    // For "power" this joins "total", "P" and "ower" into "totalPower". The word must not be
    // empty, since substr(1) would throw on it. These names are part of the saved format, so
    // changing a resource's text changes its keys.
    const std::string total = "total" + toUpper(left(word, 1)) + word.substr(1);
    keys.push_back(field(word + "Selling", place(&Trade::selling)));
    keys.push_back(field(word + "Buying", place(&Trade::buying)));
    keys.push_back(rounded(total + "Sold", place(&Trade::totalSold)));
    keys.push_back(rounded(total + "Purchased", place(&Trade::totalPurchased)));
}

// A star or a challenge whose reward is still unpaid is saved as not reached, so that the next run
// reaches it again and pays. Tutorials pay at once.
char toDigit(const AchievementRecord& goal) {
    // With `star` at 3 and `active` at 1 the digit is '2'. The clamp keeps the result between '0'
    // and '5', so that it always takes exactly one character.
    return static_cast<char>('0' + mclamp(goal.star - goal.active, 0, maxStars));
}

char toDigit(const ChallengeRecord& goal) {
    return goal.complete && !goal.active ? '1' : '0';
}

char toDigit(const TutorialRecord& goal) {
    return goal.complete ? '1' : '0';
}

// Rebuilds a goal from its digit alone, leaving its other fields at their defaults. For
// achievements '3' gives 3 stars, '7' is cut to 5 and a character that is no digit gives 0. For
// the other goals only '1' means complete.
template <class Goal>
Goal fromDigit(char digit) {
    // The choice has to be made at compile time, because the goal types differ in their fields and
    // the branch not taken would not compile.
    if constexpr (std::is_same_v<Goal, AchievementRecord>)
        return {.star = digit >= '0' && digit <= '9' ? std::min(digit - '0', maxStars) : 0};
    else
        return {.complete = digit == '1'};
}

/// One digit for each of `names`, in their order. Digits that are missing count as 0.
template <class Name, class Goals>
Key goalDigits(const char* name, std::vector<Name> names, Goals Record::*goals) {
    // Both lambdas copy `names`, so the key does not depend on the vector passed in.
    return {name,
            [=](const Record& record) {
                std::string digits;
                for (const Name& goalName : names) {
                    const auto goal = (record.*goals).find(goalName);
                    // A goal missing from the map still takes its place as '0'; skipping it would
                    // shift every later digit onto the wrong goal.
                    digits += goal == (record.*goals).end() ? '0' : toDigit(goal->second);
                }
                return digits;
            },
            [=](Record& record, const Json& value) {
                using Goal = typename Goals::mapped_type;
                // Without digits the goals stay as they are, and only those missing are made.
                if (!value.is_string()) {
                    for (const Name& goalName : names)
                        (record.*goals).try_emplace(goalName, fromDigit<Goal>('0'));
                    return;
                }
                std::string digits = value.get<std::string>();
                // Fits the text to the table: with three names, "12" becomes "120" and "1203"
                // becomes "120". Position is all that links a digit to its goal, so new rows
                // belong at the end of a table. A row inserted or removed earlier would give saved
                // digits to other goals.
                digits.resize(names.size(), '0');
                // Replaces each listed goal as a whole, or creates it. Goals in the map that are
                // not among `names` are left alone.
                for (std::size_t i = 0; i < names.size(); ++i)
                    (record.*goals)[names[i]] = fromDigit<Goal>(digits[i]);
            }};
}

// Each name must occur once, as a second key of the same name would overwrite the first in the
// saved object. Some entries save something other than a field's present value: "currentVersion"
// writes the running build but loads the saved one, and "balance" is worked out on the spot, so
// 500 residential, 200 commercial and 100 industrial give 200.
std::vector<Key> allKeys(const GoalTables& goals) {
    std::vector<Key> keys{
        // Identity and versions.
        writeOnly("deviceID", [](const Record& r) { return r.deviceID; }),
        cityNameKey(),
        textOrNumber("fbId", &Record::fbId),
        textOrNumber("gpId", &Record::gpId),
        textOrNumber("appleId", &Record::appleId),
        textOrNumber("firstInstall", &Record::firstInstall),
        field("startVersion", &Record::startVersion),
        savedAs(numberOrText("currentVersion", &Record::currentVersion),
                [](const Record&) { return buildVersion; }),
        field("resetCount", &Record::resetCount),
        field("resetLog", &Record::resetLog),
        field("hasInternetSave", &Record::hasInternetSave),
        field("lowMemoryCount", &Record::lowMemoryCount),
        field("firstLoad", &Record::firstLoad),
        writeOnly("resumeCount", [](const Record& r) { return r.resumeCount; }),
        savedAs(field("tutorialStep", &Record::tutorialStep),
                [](const Record& r) {
                    // Once the first load is over, an unfinished step is saved as 1: step 7
                    // becomes 1, while 15 and above are kept. During the first load any step is
                    // written as it stands.
                    return r.firstLoad || r.tutorialStep >= lastTutorialStep ? r.tutorialStep : 1;
                }),

        // Progress.
        purse("money", &Purse::getMoney, &Purse::setMoney, 1e15),
        purse("gold", &Purse::getGold, &Purse::setGold, 1e7),
        clamped("xp", &Record::xp, 0, 1e10),
        clamped("level", &Record::level, 1, maxLevel),
        field("score", &Record::score),
        field("timePlayed", &Record::timePlayed),
        field("daysPlayed", &Record::daysPlayed),
        field("timeLastDailyBonus", &Record::timeLastDailyBonus),
        field("timeLastPresentBonus", &Record::timeLastPresentBonus),
        writeOnly("tutorialsCompleted", [](const Record& r) { return r.tutorialsCompleted; }),

        // The city.
        field("residential", &Record::residential),
        field("commercial", &Record::commercial),
        field("industrial", &Record::industrial),
        field("happiness", &Record::happiness),
        field("startHappiness", &Record::startHappiness),
        field("pollution", &Record::pollution),
        field("ecology", &Record::ecology),
        field("lastThirtyDays", &Record::lastThirtyDays),
        field("citySize", &Record::citySize),
        field("unlockedAreas", &Record::unlockedAreas),
        field("unlockedBuildings", &Record::unlockedBuildings),
        field("unlockedBuildingsCount", &Record::unlockedBuildingsCount),
        field("buildingNames", &Record::buildingNames),
        field("warehouse", &Record::warehouse),
        clamped("warehouseCapacity", &Record::warehouseCapacity, 1, _maxWarehouseSpace),
        writeOnly("netWorth", [](const Record& r) { return r.netWorth; }),
        writeOnly("balance",
                  [](const Record& r) { return r.residential - r.commercial - r.industrial; }),
        field("cityAdvisorLog", &Record::messageLog),

        // Other players.
        field("friends", &Record::friends),
        field("notificationsCollected", &Record::notificationsCollected),
        field("lastNotificationID", &Record::lastNotificationID),
        field("citiesVisited", &Record::citiesVisited),
        field("citiesLiked", &Record::citiesLiked),
        field("otherCityFires", &Record::otherCityFires),
        field("otherCityFires_Today", &Record::otherCityFires_Today),
        field("appRated", &Record::appRated),
        field("appRatedValue", &Record::appRatedValue),
        numberOrText("myViews", &Record::myViews),
        numberOrText("myLikes", &Record::myLikes),

        // Options.
        field("sound", &Record::sound),
        field("music", &Record::music),
        field("detail", &Record::detail),
        field("language", &Record::language),
        field("weather", &Record::weather),
        field("cityAdvisor", &Record::cityAdvisor),
        field("showAoE", &Record::showAoE),
        field("rapidBuild", &Record::rapidBuild),
        field("enhancedEyeTool", &Record::enhancedEyeTool),
        field("advancedMode", &Record::advancedMode),
        field("gridTool", &Record::gridTool),
        field("texturingMode", &Record::texturingMode),
        field("dayNight", &Record::dayNight),
        oneOrUnset("dontShowRoadUpgradeWarning", &Record::dontShowRoadUpgradeWarning),

        // Totals.
        field("totalBuildingsBuilt", &Record::totalBuildingsBuilt),
        field("totalBuildingsMoved", &Record::totalBuildingsMoved),
        field("totalBuildingsUpgraded", &Record::totalBuildingsUpgraded),
        field("totalBuildingsDestroyed", &Record::totalBuildingsDestroyed),
        field("totalUpgradesToLevelTen", &Record::totalUpgradesToLevelTen),
        field("totalRoadsPlaced", &Record::totalRoadsPlaced),
        field("totalWaterPlaced", &Record::totalWaterPlaced),
        field("totalPathsPlaced", &Record::totalPathsPlaced),
        field("totalTexturesChanged", &Record::totalTexturesChanged),
        field("totalBuildingsResidential", &Record::totalBuildingsResidential),
        field("totalBuildingsCommercial", &Record::totalBuildingsCommercial),
        field("totalBuildingsIndustrial", &Record::totalBuildingsIndustrial),
        field("totalBuildingsCommunity", &Record::totalBuildingsCommunity),
        field("totalBuildingsUtilities", &Record::totalBuildingsUtilities),
        field("totalBuildingsDecorations", &Record::totalBuildingsDecorations),
        field("totalBuildingsTransport", &Record::totalBuildingsTransport),
        field("totalBuildingsSpecial", &Record::totalBuildingsSpecial),
        field("totalBuildingsMilitary", &Record::totalBuildingsMilitary),
        field("totalBuildingsFarming", &Record::totalBuildingsFarming),
        rounded("totalSpentOnResidential", &Record::totalSpentOnResidential),
        rounded("totalSpentOnCommercial", &Record::totalSpentOnCommercial),
        rounded("totalSpentOnIndustrial", &Record::totalSpentOnIndustrial),
        rounded("totalSpentOnCommunity", &Record::totalSpentOnCommunity),
        rounded("totalSpentOnUtilities", &Record::totalSpentOnUtilities),
        rounded("totalSpentOnDecorations", &Record::totalSpentOnDecorations),
        rounded("totalSpentOnTransport", &Record::totalSpentOnTransport),
        rounded("totalSpentOnSpecial", &Record::totalSpentOnSpecial),
        rounded("totalSpentOnMilitary", &Record::totalSpentOnMilitary),
        rounded("totalSpentOnFarming", &Record::totalSpentOnFarming),
        rounded("totalCollectFromCommercial", &Record::totalCollectFromCommercial),
        rounded("totalCollectFromIndustrial", &Record::totalCollectFromIndustrial),
        rounded("totalCollectFromTransport", &Record::totalCollectFromTransport),
        rounded("totalCollectFromMilitary", &Record::totalCollectFromMilitary),
        rounded("totalCollectFromSpecial", &Record::totalCollectFromSpecial),
        rounded("totalValueCollectFromCommercial", &Record::totalValueCollectFromCommercial),
        rounded("totalValueCollectFromIndustrial", &Record::totalValueCollectFromIndustrial),
        rounded("totalValueCollectFromTransport", &Record::totalValueCollectFromTransport),
        rounded("totalValueCollectFromSpecial", &Record::totalValueCollectFromSpecial),
        rounded("totalValueCollectFromUtilities", &Record::totalValueCollectFromUtilities),
        rounded("totalValueCollectFromFarming", &Record::totalValueCollectFromFarming),
        field("totalValueCollectFromMilitary", &Record::totalValueCollectFromMilitary),
        field("totalMoneyCollected", &Record::totalMoneyCollected),
        field("totalGoldCollected", &Record::totalGoldCollected),
        field("totalMoneySpent", &Record::totalMoneySpent),
        field("totalGoldSpent", &Record::totalGoldSpent),
        field("moneyExchangedForGold", &Record::moneyExchangedForGold),
        field("goldExchangedForMoney", &Record::goldExchangedForMoney),
        field("totalMoneySpentOnUnlocking", &Record::totalMoneySpentOnUnlocking),
        field("totalGoldSpentOnUnlocking", &Record::totalGoldSpentOnUnlocking),
        field("adsShown", &Record::adsShown),
        field("adsShown_Today", &Record::adsShown_Today),
        field("rewardGold", &Record::rewardGold),
        field("adsShownToUnlockBuildings", &Record::adsShownToUnlockBuildings),
        field("adsShownToUnlockLand", &Record::adsShownToUnlockLand),
        field("collectFromCloud", &Record::collectFromCloud),
        field("collectFromDragon", &Record::collectFromDragon),
        field("bonusPresentsCollected", &Record::bonusPresentsCollected),

        // Goals.
        goalDigits("achievements", namesOf(goals.achievements, &AchievementRow::name),
                   &Record::achievements),
        goalDigits("challenges", namesOf(goals.challenges, &ChallengeRow::name),
                   &Record::challenges),
        goalDigits("tutorials", namesOf(goals.tutorials, &TutorialRow::key), &Record::tutorials),
    };
    // The trade keys are added in a loop because their names come from the resource. Each entry of
    // allResources brings four keys.
    for (const Resource resource : allResources)
        addTradeKeys(keys, resource);
    return keys;
}

}  // namespace

Json writeKeys(const Record& record, const GoalTables& goals) {
    // Starts as an object so that the result is {} rather than null should no key write anything.
    Json object = Json::object();
    // A null is dropped instead of stored, so an unset optional has no key at all and meets its
    // reader as an absent value.
    for (const Key& key : allKeys(goals))
        if (Json value = key.write(record); !value.is_null())
            object[key.name] = std::move(value);
    return object;
}

// The record should already hold the values to fall back on, since a key without a fit value
// mostly leaves its field alone. Two kinds of key act even then: limited fields are brought into
// their range, and goals missing from the maps are created with nothing reached.
void readKeys(Record& record, const Json& saved, const GoalTables& goals) {
    for (const Key& key : allKeys(goals))
        if (key.read)
            key.read(record, member(saved, key.name.c_str()));
}

}  // namespace varnholt
