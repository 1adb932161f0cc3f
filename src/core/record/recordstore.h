#pragma once

#include "core/json.h"
#include "platform/time/scope.h"

namespace varnholt {

class Catalogue;
class Console;
class DataServer;
class RecordLanguage;
class SavedFiles;
struct GameStats;
struct GoalTables;
struct Services;

/// Fills the record from the file "config" or the server's copy, and writes it back.
class RecordStore {
public:
    RecordStore(Services& services, GameStats& gameStats, SavedFiles& savedFiles,
                DataServer& dataServer, Catalogue& catalogue, const GoalTables& goals,
                RecordLanguage& language, const Console& console);

    /// The first step of a run: tests the connection, takes the device's identifier as the game's
    /// and starts the game clock.
    void init();

    /// Loads the saved record or makes a new one, and takes the server's copy instead when that is
    /// further on. `gotData` is set at once when offline, otherwise after the server's answer.
    void getData();

    /// Keeps the text in `savedRecord` and writes "config"; only for the own city after the
    /// first-load tutorial. The file is left as it is while the last save of the map failed. True
    /// when the record is on the disk.
    bool saveData();
    /// What `saveData` keeps in `savedRecord`, without writing it: for a save of the map, which
    /// writes both files together. False where `saveData` would do nothing.
    bool makeSavedRecord();

    /// Makes the linked city `gameId` the own one and drops the saved files of the one before.
    /// Build the map and save right after it.
    void takeOver(const std::string& gameId, std::string_view recordJson);

private:
    void makeNewRecord();
    void considerServerCopy(const Json& copy);
    void adopt(const Json& saved);
    void applyRecord(const Json& saved);
    double deviceTime() const;
    std::string dateText(double epochSeconds) const;

    Services& services;
    GameStats& gameStats;
    SavedFiles& savedFiles;
    DataServer& dataServer;
    Catalogue& catalogue;
    const GoalTables& goals;
    RecordLanguage& language;
    const Console& console;
    std::string deviceModel;
    Scope scope;
};

}  // namespace varnholt
