#pragma once

#include "core/overlayresult.h"
#include "core/record/record.h"

namespace varnholt {

class Clock;

/// Where the build menu was when it last closed.
struct BuildingMenuPlace {
    std::optional<int> lastMenu;
    std::optional<std::string> lastMenuCategory;
    double lastMenuX = 0;
    std::optional<std::string> lastSearch;
    bool showNew = false;
    bool hideLocked = false;
};

/// The state of the whole run: the saved Record, and below what lasts only until the game ends.
/// Plain data, and a new game as it stands. RecordStore loads and saves it, and DataServer sends
/// the requests.
struct GameStats : Record {
    /// Adds to the advisor's log, which keeps the last 150. Empty texts and texts with "..." are
    /// left out.
    void logMessage(std::string_view text, const Clock& clock);

    /// The game clock, in epoch seconds.
    double gameTime = 0;

    // What state the run is in.
    bool _gameOnline = false;
    /// Nothing is written or uploaded, to protect a city that could not be loaded.
    bool _customerDebug = false;
    bool gotData = false;  ///< The saved record and the server's copy have been dealt with.
    bool loaded = false;   ///< A map is built and shown.
    bool myMap = true;     ///< False during a visit, when nothing is saved.
    bool needsMyMapRefresh = false;  ///< The own map must come from the server.
    bool saving = false;             ///< The map is being encoded.
    bool canOnFrame = false;
    bool canCollectIncome = false;
    bool canRecalculate = false;
    bool hasDoneFullCollection = false;
    bool showUpgrade = false;
    bool shownUpgradeMessage = false;
    bool noFill = true;  ///< No advert is loaded.
    double avgFPS = 0;
    /// The JSON text of the record as last saved, which is what an upload sends.
    std::string savedRecord;

    // Written by the simulation.
    PerResource<double> supply;     ///< What the working producers give.
    PerResource<double> required;   ///< What the buildings need.
    PerResource<double> remaining;  ///< The balance after trade.
    double commercialJobs = 0;
    double industrialJobs = 0;
    double communityJobs = 0;
    double utilityJobs = 0;
    double farmingJobs = 0;
    double militaryJobs = 0;
    double transportJobs = 0;
    double incomeMulitplier = 1;
    double rt_Happiness = 1;
    int buildingsWithoutRoads = 0;
    int buildingsWithoutRailway = 0;
    std::optional<std::array<double, 6>> ranking;

    // Written by the goal tallies.
    int achievementsActive = 0;
    bool tutorialHasChanged = false;
    bool hasTutorialsLoaded = false;

    // The visible part of the map in world units, written by the culling pass.
    double xMinScreen = 0;
    double xMaxScreen = 0;
    double yMinScreen = 0;
    double yMaxScreen = 0;
    double miniMapxMinScreen = 0;
    double miniMapxMaxScreen = 0;
    double miniMapyMinScreen = 0;
    double miniMapyMaxScreen = 0;

    // How the map looks.
    std::string dayOrNight = "day";  ///< The folder of the building pictures.
    bool isNight = false;
    double buildingAlpha = 1;
    bool buildingsHidden = false;      ///< The eye tool is on.
    std::string buildingsHidden_Show;  ///< What it still shows: "", "all" or a building type.
    bool gridView = false;
    bool gridViewDoNotColourLand = false;
    bool hasClouds = false;
    bool raining = false;

    // The demand bars and counters of the heads-up display.
    double residentialPercent = 0;
    double commercialPercent = 0;
    double industrialPercent = 0;
    std::optional<double> residential_LastFrame;
    std::optional<double> commercial_LastFrame;
    std::optional<double> industrial_LastFrame;
    std::optional<double> xp_lastFrame;

    // What the tools remember.
    std::optional<int> lastTextureSelected;          ///< A ground type.
    std::optional<int> lastRoadPathUpgradeSelected;  ///< A prop level.
    std::optional<bool> addingWater;

    // What the next advert is for.
    bool doNotAwardGoldForTheAd = false;
    std::optional<std::string> unlockBuilding;

    /// An overlay sets this before it closes, and the map scene acts on it.
    OverlayResult overlayEndedResult;
    // What the overlays remember between openings.
    BuildingMenuPlace buildingMenu;
    std::array<bool, 6> buildingSizes{true, true, true,
                                      true, true, true};  ///< Footprint n at n - 1.
    int lastBuildMenu = 0;
    double lastWarehouseX = 0;
    std::optional<bool> achievementsSortOrder;
    std::optional<int> myRank;
};

}  // namespace varnholt
