#pragma once

#include "platform/time/scope.h"

#include <deque>

namespace varnholt {

class City;
class DataServer;
class RecordStore;
class SavedFiles;

/// Saves the own map and the record together, and uploads both when asked. There is one for the
/// whole run. Nothing is saved during a visit or the first-load tutorial, or while no whole map
/// stands. A save that the disk refused is made again a few seconds later.
class MapSaver {
public:
    MapSaver(City& city, SavedFiles& files, RecordStore& records, DataServer& server,
             Scheduler& scheduler);

    /// Encodes a few columns in each of 41 frames, with `gameStats.saving` set meanwhile. Without
    /// `upload` the call is dropped while another save is encoding.
    void saveMap(bool upload = false);
    /// Writes both files within the call. `onDone` follows at once, or after the server's answer
    /// when there is an upload. During a visit it is not called. A save under way does not hold
    /// it back, for its callers cannot wait: the app is going, or a new map must be on file.
    void saveMapNow(bool upload = false, Action onDone = nullptr);

    /// After an edit: the saves under way encode the map again, lest they hold half of the edit,
    /// such as a moved building in neither place.
    void startOver();

    /// For the save icon: true when a save starts and again when its upload does, false at its end.
    Signal<bool> show_saveIcon;

private:
    struct Save {
        bool upload = false;
        int generation = 0;
        /// Where the next window begins, which is where the last one ended.
        int column = 1;
        std::vector<std::string> columns;  ///< Each as JSON text.
    };

    /// Saves again what the disk refused last time, as when it was full.
    void retryWaitingSave();
    /// During a visit or the first-load tutorial, and says so.
    bool isRefused() const;
    Save begin(bool upload);
    bool isMapUnchanged(const Save& save) const;
    bool encodeWindow(Save& save) const;
    void advance();
    void finish(const Save& save, Action onDone);

    City& city;
    SavedFiles& files;
    RecordStore& records;
    DataServer& server;
    std::deque<Save> running;
    Scope scope;
};

}  // namespace varnholt
