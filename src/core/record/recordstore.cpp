/*
 * Carries the player's record between `gameStats`, the saved file and the server. Loading goes
 * from `getData` through `adopt` to `applyRecord`, or to `makeNewRecord` when the file holds no
 * record; the server's copy may then replace the result through `considerServerCopy`. Saving runs
 * the other way: `makeSavedRecord` turns `gameStats` into text, and `saveData` writes that text.
 * `init` has to run before `getData`, because it sets the device's identifier, which a loaded
 * record may then replace with its own.
 */
#include "core/record/recordstore.h"

#include "core/console.h"
#include "core/constants.h"
#include "core/deviceinfo.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "core/record/idlist.h"
#include "core/record/recordkeys.h"
#include "core/record/recordlanguage.h"
#include "core/record/values.h"
#include "core/savedfiles.h"
#include "core/server/answers.h"
#include "core/server/dataserver.h"
#include "core/text.h"
#include "platform/services/services.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt {
namespace {

/// What a loaded record has where a key is absent, as far as it is not a new game's value.
Record absentValues(const GameStats& current, double deviceTime, const RecordLanguage& language) {
    // `readKeys` later overwrites whatever the saved record does contain, so these values last
    // only for keys that are absent.
    Record record;
    record.cityName = language.newCityName();
    record.language = language.getLanguage();
    record.startVersion = 0;
    record.currentVersion = 0;
    record.firstInstall = "0";
    record.hasInternetSave = false;
    record.lowMemoryCount = 0;
    record.lastNotificationID = 1000;
    record.timeLastDailyBonus = current.gameTime;
    record.timeLastPresentBonus = deviceTime - secondsPerDay;

    // Carried over from the running game. `adopt` and `takeOver` rely on this for `deviceID`,
    // which they set before the record is applied.
    record.deviceID = current.deviceID;
    record.netWorth = current.netWorth;
    record.resumeCount = current.resumeCount;
    record.unlockedAreas = current.unlockedAreas;
    record.messageLog = current.messageLog;
    record.tutorialsCompleted = current.tutorialsCompleted + 1;
    return record;
}

/// The rules that tie one key to another, and the mending of what older builds wrote.
void reconcile(Record& record, const Json& saved) {
    record.friends = trimFriends(record.friends);
    record.notificationsCollected = replaceAll(record.notificationsCollected, ",'0'", "");
    // Derived only when no number was saved. "a|b|" gives 2, and a text without any bar still
    // gives 1.
    if (!member(saved, "unlockedBuildingsCount").is_number() && !record.unlockedBuildings.empty())
        record.unlockedBuildingsCount =
            std::max(1, static_cast<int>(std::ranges::count(record.unlockedBuildings, '|')));
    // Without a saved warehouse list the capacity goes back to 1, even if the record has a
    // capacity of its own. An empty object still counts as a list.
    if (!saved::isList(member(saved, "warehouse")))
        record.warehouseCapacity = 1;
    // An unfinished first load starts the tutorial again, whatever step was saved.
    if (record.firstLoad)
        record.tutorialStep = 1;
}

}  // namespace

RecordStore::RecordStore(Services& services, GameStats& gameStats, SavedFiles& savedFiles,
                         DataServer& dataServer, Catalogue& catalogue, const GoalTables& goals,
                         RecordLanguage& language, const Console& console)
    : services(services), gameStats(gameStats), savedFiles(savedFiles), dataServer(dataServer),
      catalogue(catalogue), goals(goals), language(language), console(console),
      deviceModel(getDeviceModel(services.device)), scope(services.scheduler) {}

void RecordStore::init() {
    gameStats.deviceID = services.files.deviceID();
    dataServer.testConnection();
    dataServer.getTime();
}

void RecordStore::getData() {
    const Json saved = savedFiles.load(recordFile);
    if (saved.is_object()) {
        adopt(saved);
    } else {
        // Null means that the file is missing or that `load` has already dealt with it. Any other
        // value here is valid JSON of the wrong shape, which only this caller can notice.
        if (!saved.is_null())
            savedFiles.setAside(recordFile);
        makeNewRecord();
    }

    if (!gameStats._gameOnline) {
        gameStats.gotData = true;
        return;
    }
    // The local or new record is already in force at this point, so an error or an unusable answer
    // leaves the game with that one. `gotData` is set after either outcome, since otherwise
    // whoever waits for it would wait forever.
    dataServer.fetchRecord(scope.guard([this](const HttpAnswer& answer) {
        if (answer.isError)
            console.print("getData error");
        else
            considerServerCopy(parseJson(answer.text));
        gameStats.gotData = true;
    }));
}

// `savedRecord` is renewed before the map is checked, so it can be newer than the file when this
// returns false.
bool RecordStore::saveData() {
    if (!makeSavedRecord())
        return false;
    // Ahead of the map on the disk, as when that no longer fits, the record would come back with
    // the money and experience of buildings that the map does not have. The upload still takes it.
    if (savedFiles.isBehind(mapFile))
        return false;
    return savedFiles.save(recordFile, gameStats.savedRecord);
}

bool RecordStore::makeSavedRecord() {
    // Returning here leaves the text of an earlier save in `savedRecord`.
    if (!gameStats.myMap || gameStats.firstLoad)
        return false;
    // Rounds the live figures themselves, not just the saved copy, so the running game and the
    // file agree: 10.5 becomes 11, and -3 becomes 0.
    for (double* figure : {&gameStats.score, &gameStats.residential, &gameStats.commercial,
                           &gameStats.industrial, &gameStats.xp})
        *figure = std::max(0.0, roundHalfUp(*figure));

    Json saved = writeKeys(gameStats, goals);
    // `considerServerCopy` compares this with the model of the device that loads the copy.
    saved["device"] = deviceModel;
    saved["lastDailyBonus"] = dateText(gameStats.timeLastDailyBonus);
    saved["currentGameTime"] = dateText(gameStats.gameTime);
    gameStats.savedRecord = jsonText(saved);
    return true;
}

void RecordStore::takeOver(const std::string& gameId, std::string_view recordJson) {
    // With both files gone, no later start can pair one city's record with the other's map.
    if (!gameStats._customerDebug) {
        // The journal has to go as well. If it stayed, the next start could put drafts of the
        // former city back in place.
        savedFiles.remove(recordFile);
        savedFiles.remove(mapFile);
        savedFiles.remove(journalFile);
    }
    gameStats.savedRecord.clear();
    // Set before `applyRecord`, which takes the current identifier as the value for an absent key.
    gameStats.deviceID = gameId;
    gameStats.myMap = true;
    applyRecord(parseJson(recordJson));
    // Has to follow `applyRecord`, which replaces the whole record including this flag. While it
    // is set, `makeSavedRecord` refuses to save.
    gameStats.firstLoad = false;
    gameStats.gotData = true;
}

void RecordStore::makeNewRecord() {
    constexpr double secondsToFirstBonus = 120;
    gameStats.cityName = language.newCityName();
    gameStats.language = language.getLanguage();
    gameStats.firstInstall = dateText(deviceTime());
    // Places the last bonus so that a full day is over 120 seconds from now. At a game time of
    // 1,000,000 it becomes 913,720, and one day after that is 1,000,120.
    gameStats.timeLastDailyBonus = gameStats.gameTime - secondsPerDay + secondsToFirstBonus;
    gameStats.timeLastPresentBonus = deviceTime() - secondsPerDay;
    gameStats.resetGoals(goals);
}

void RecordStore::considerServerCopy(const Json& copy) {
    if (!copy.is_object())
        return console.print("load data... no internet response");
    const Json& xp = member(copy, "xp");
    if (!xp.is_number())
        return;
    // The server has to be strictly ahead: with 500 local points a copy with 500 is ignored and
    // one with 501 is taken. A game that has not been played yet takes any copy that has a number
    // for `xp`.
    gameStats.needsMyMapRefresh = xp.get<double>() > gameStats.xp || gameStats.timePlayed == 0;
    if (!gameStats.needsMyMapRefresh)
        return;

    // These events compare the copy with the local state, so they come before `adopt` overwrites
    // it. None of them stops the copy from being taken.
    if (gameStats.xp == 0)
        dataServer.logEvent("local config was nil, restoring from internet");
    if (const auto device = asText(member(copy, "device")); device && *device != deviceModel)
        dataServer.logEvent(fmt::format("last device was '{}'", *device));
    if (const double version = asNumber(member(copy, "currentVersion")).value_or(0);
        version != buildVersion)
        dataServer.logEvent(
            fmt::format("current build is {} but data is {}", _buildNumber, numberText(version)));
    adopt(copy);
}

/// Applies a record, and goes on under its game identifier.
void RecordStore::adopt(const Json& saved) {
    // An identifier that is missing or fails `isToken` leaves the current one in force.
    if (const auto id = asText(member(saved, "deviceID")); id && isToken(*id))
        gameStats.deviceID = *id;
    applyRecord(saved);
}

void RecordStore::applyRecord(const Json& saved) {
    // The new record is completed aside, because its absent values are read from the one it
    // replaces. `reconcile` comes after `readKeys`, as its rules overrule what was saved.
    Record record = absentValues(gameStats, deviceTime(), language);
    readKeys(record, saved, goals);
    reconcile(record, saved);
    // Assigns only the `Record` part. Whatever `GameStats` adds to it keeps its value unless it is
    // reset below.
    static_cast<Record&>(gameStats) = std::move(record);

    gameStats.supply = {};
    // A star of the replaced record can no longer be paid, and would hold up every later one.
    gameStats.achievementsActive = 0;
    // The language in force may differ from the saved one, so the returned code is stored.
    gameStats.language = language.setLanguage(gameStats.language);
    catalogue.applyBuildingNames(gameStats.buildingNames);
    if (gameStats.currentVersion < buildVersion)
        dataServer.logEvent(fmt::format("game was updated from {} to {}",
                                        numberText(gameStats.currentVersion), _buildNumber));
    console.print("currentVersion = " + numberText(gameStats.currentVersion));
    console.print("startVersion = " + numberText(gameStats.startVersion));
    console.print(fmt::format("has Internet Save {}", gameStats.hasInternetSave.value_or(false)));
}

double RecordStore::deviceTime() const {
    return static_cast<double>(services.clock.epochSeconds());
}

// Drops the fraction of a second. "%c" gives a date and time for people to read, so the text is no
// substitute for the number.
std::string RecordStore::dateText(double epochSeconds) const {
    return services.clock.format("%c", floorTo<std::int64_t>(epochSeconds));
}

}  // namespace varnholt
