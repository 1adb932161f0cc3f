#pragma once

#include "core/catalogue.h"
#include "core/goals.h"
#include "core/record/history.h"
#include "core/record/unlockedareas.h"
#include "core/server/rows.h"
#include "core/settings.h"

namespace varnholt {

/// Money and gold: whole numbers that never go below 0. Amounts are rounded down, and a payment is
/// a negative amount.
class Purse {
public:
    static constexpr std::int64_t startMoney = 2'000'000;
    static constexpr std::int64_t startGold = 50;

    std::int64_t getMoney() const { return money; }
    void setMoney(double amount);
    void addMoney(double amount);
    std::int64_t getGold() const { return gold; }
    void setGold(double amount);
    void addGold(double amount);

private:
    std::int64_t money = startMoney;
    std::int64_t gold = startGold;
};

/// How much moves on the map.
enum class Detail : unsigned char { Off = 0, Full = 1, Reduced = 2 };

/// The player's choices in the settings screen.
struct Options {
    bool sound = true;
    bool music = true;
    Detail detail = Detail::Full;
    std::string language = "en";
    bool weather = true;
    bool cityAdvisor = true;
    bool showAoE = false;
    bool rapidBuild = false;
    bool enhancedEyeTool = false;
    bool advancedMode = false;
    bool gridTool = false;
    bool texturingMode = false;  ///< Block mode of the water, texture, bulldoze and upgrade tools.
    bool dayNight = true;
    std::optional<bool> dontShowRoadUpgradeWarning;
};

/// The running totals that the achievements and the statistics screens read.
struct Totals {
    double totalBuildingsBuilt = 0;
    double totalBuildingsMoved = 0;
    double totalBuildingsUpgraded = 0;
    double totalBuildingsDestroyed = 0;
    double totalUpgradesToLevelTen = 0;
    double totalRoadsPlaced = 0;
    double totalWaterPlaced = 0;
    double totalPathsPlaced = 0;
    double totalTexturesChanged = 0;

    double totalBuildingsResidential = 0;
    double totalBuildingsCommercial = 0;
    double totalBuildingsIndustrial = 0;
    double totalBuildingsCommunity = 0;
    double totalBuildingsUtilities = 0;
    double totalBuildingsDecorations = 0;
    double totalBuildingsTransport = 0;
    double totalBuildingsSpecial = 0;
    double totalBuildingsMilitary = 0;
    double totalBuildingsFarming = 0;

    double totalSpentOnResidential = 0;
    double totalSpentOnCommercial = 0;
    double totalSpentOnIndustrial = 0;
    double totalSpentOnCommunity = 0;
    double totalSpentOnUtilities = 0;
    double totalSpentOnDecorations = 0;
    double totalSpentOnTransport = 0;
    double totalSpentOnSpecial = 0;
    double totalSpentOnMilitary = 0;
    double totalSpentOnFarming = 0;

    double totalCollectFromCommercial = 0;
    double totalCollectFromIndustrial = 0;
    double totalCollectFromTransport = 0;
    double totalCollectFromMilitary = 0;
    double totalCollectFromSpecial = 0;
    double totalValueCollectFromCommercial = 0;
    double totalValueCollectFromIndustrial = 0;
    double totalValueCollectFromTransport = 0;
    double totalValueCollectFromMilitary = 0;
    double totalValueCollectFromSpecial = 0;
    double totalValueCollectFromUtilities = 0;
    double totalValueCollectFromFarming = 0;

    double totalMoneyCollected = 0;
    double totalGoldCollected = 0;
    double totalMoneySpent = 0;
    double totalGoldSpent = 0;
    double moneyExchangedForGold = 0;
    double goldExchangedForMoney = 0;
    double totalMoneySpentOnUnlocking = 0;
    double totalGoldSpentOnUnlocking = 0;

    double adsShown = 0;
    double adsShown_Today = 0;
    double rewardGold = 0;
    double adsShownToUnlockBuildings = 0;
    double adsShownToUnlockLand = 0;
    double collectFromCloud = 0;
    double collectFromDragon = 0;
    double bonusPresentsCollected = 0;

    double citiesVisited = 0;
    double citiesLiked = 0;
    double otherCityFires = 0;
    double otherCityFires_Today = 0;

    /// The `totalBuildings...` and `totalSpentOn...` of a type; null for a type without one.
    double* totalBuildingsOf(BuildingType type);
    double* totalSpentOn(BuildingType type);
};

/// One resource in the five-minute trade, in units.
struct Trade {
    double selling = 0;
    double buying = 0;
    double totalSold = 0;
    double totalPurchased = 0;
};

/// The stored copies of one kind of building.
struct WarehouseItem {
    std::string building;
    std::vector<int> values;  ///< The upgrade level of each copy, in the order stored.
    int count = 0;

    friend bool operator==(const WarehouseItem&, const WarehouseItem&) = default;
};

inline constexpr std::size_t maxLogEntries = 150;

struct LogEntry {
    std::string message;
    std::string time;  ///< Such as "03:04:05pm"; empty for an entry of an earlier run.

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

/// The part of GameStats that is saved, with the values of a new game. Times are epoch seconds.
/// A new field needs a row in recordkeys.cpp.
struct Record : Purse, Options, Totals {
    /// The game identifier: names the city on the data server, and is the only credential there.
    std::string deviceID;
    std::string cityName = "new city";
    // Sign-ins; "0" when there is none.
    std::string fbId = "0";
    std::string gpId = "0";
    std::string appleId = "0";
    double startVersion = buildVersion;
    double currentVersion = buildVersion;  ///< The build that saved the loaded record.
    std::string firstInstall;
    int resetCount = 0;
    std::string resetLog;
    /// An upload has succeeded at level 10 or above.
    std::optional<bool> hasInternetSave;
    std::optional<int> lowMemoryCount;
    std::optional<int> resumeCount;
    /// The first-load tutorial is running, and nothing is saved.
    bool firstLoad = true;
    int tutorialStep = 1;

    double xp = 0;
    int level = 1;
    double score = 0;  ///< The best match-three score.

    // The simulation's totals.
    double netWorth = 0;
    double residential = 0;
    double commercial = 0;
    double industrial = 0;
    double happiness = 100;
    double startHappiness = 100;
    double pollution = 0;
    double ecology = 0;
    History lastThirtyDays;

    double timePlayed = 0;  ///< Seconds.
    int daysPlayed = 0;
    double timeLastDailyBonus = 0;
    double timeLastPresentBonus = 0;

    int citySize = 0;  ///< Areas unlocked beyond the first 16.
    UnlockedAreas unlockedAreas;
    std::string unlockedBuildings;  ///< Ids unlocked before their level, each followed by "|".
    int unlockedBuildingsCount = 0;
    std::vector<BuildingName> buildingNames;
    /// Work on these two through Warehouse.
    std::vector<WarehouseItem> warehouse;
    int warehouseCapacity = 1;
    PerResource<Trade> trade;

    std::map<std::string, AchievementRecord, std::less<>> achievements;
    std::map<std::string, ChallengeRecord, std::less<>> challenges;
    std::map<int, TutorialRecord> tutorials;
    int tutorialsCompleted = 0;

    std::string friends;                 ///< See idlist.h.
    std::string notificationsCollected;  ///< Likewise.
    std::int64_t lastNotificationID = 0;
    double myViews = 0;
    double myLikes = 0;
    bool appRated = false;
    int appRatedValue = 0;

    /// The advisor's log, oldest first.
    std::vector<LogEntry> messageLog;

    /// One record for each goal of the tables, with nothing reached.
    void resetGoals(const GoalTables& goals);
    std::string& accountId(Provider provider) {
        return provider == Provider::Google ? gpId : appleId;
    }
};

}  // namespace varnholt
