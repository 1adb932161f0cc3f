#pragma once

#include "platform/time/scope.h"

#include <list>

namespace varnholt {

class City;
class DataServer;
class RecordStore;
class SavedFiles;

/// Saves the own map and then the record, and uploads both when asked. There is one for the whole
/// run. Nothing is saved during a visit or the first-load tutorial, and a save without `upload` is
/// dropped while another is still encoding.
class MapSaver {
public:
    MapSaver(City& city, SavedFiles& files, RecordStore& records, DataServer& server,
             Scheduler& scheduler);
    ~MapSaver();

    /// Encodes a few columns in each of 41 frames, with `gameStats.saving` set meanwhile.
    void saveMap(bool upload = false);
    /// Writes both files within the call. `onDone` follows at once, or after the server's answer
    /// when there is an upload. During a visit it is not called.
    void saveMapNow(bool upload = false, Action onDone = nullptr);

    /// For the save icon: true when a save starts and again when its upload does, false at its end.
    Signal<bool> show_saveIcon;

private:
    struct Save;

    bool accepts(bool upload) const;
    Save begin(bool upload) const;
    bool encodeWindow(Save& save) const;
    void advance();
    void finish(Save& save, Action onDone);

    City& city;
    SavedFiles& files;
    RecordStore& records;
    DataServer& server;
    std::list<Save> running;
    Task encoder;
    Scope scope;
};

}  // namespace varnholt
