#include "city/model/mapsaver.h"

#include "city/model/city.h"
#include "city/model/savedmap.h"
#include "core/console.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/savedfiles.h"
#include "core/server/dataserver.h"
#include "core/text.h"

namespace varnholt {
namespace {

constexpr int columnsPerFrame = 5;
/// How soon a save that the disk refused is tried again, as when it was full and has room again.
constexpr Millis retryInterval = 3s;

}  // namespace

MapSaver::MapSaver(City& city, SavedFiles& files, RecordStore& records, DataServer& server,
                   Scheduler& scheduler)
    : city(city), files(files), records(records), server(server), scope(scheduler) {
    scope.onFrame([this] { advance(); });
    scope.every(retryInterval, [this] { retryWaitingSave(); });
}

void MapSaver::saveMap(bool upload) {
    if (isRefused())
        return;
    if (!upload && !running.empty())
        return city.console.print("no save as already saving");
    running.push_back(begin(upload));
}

void MapSaver::saveMapNow(bool upload, Action onDone) {
    if (isRefused()) {
        if (city.gameStats.myMap && onDone)
            onDone();
        return;
    }

    // The saves under way will finish later, and must not put older columns over these.
    startOver();

    Save save = begin(upload);
    while (encodeWindow(save)) {
    }
    finish(save, std::move(onDone));
}

void MapSaver::retryWaitingSave() {
    // A new save writes the city as it is now, with all that changed while it waited.
    const GameStats& gameStats = city.gameStats;
    if (!gameStats.myMap || gameStats.firstLoad || !city.holdsOwnMap())
        return;
    if (files.isBehind(mapFile)) {
        if (running.empty())
            saveMap();
    } else if (files.isBehind(recordFile)) {
        records.saveData();
    }
}

bool MapSaver::isRefused() const {
    if (!city.gameStats.myMap)
        city.console.print("no save as not our map");
    else if (city.gameStats.firstLoad)
        city.console.print("no save as in intro");
    else
        return false;
    return true;
}

void MapSaver::startOver() {
    for (Save& save : running)
        save.column = 1;
}

MapSaver::Save MapSaver::begin(bool upload) {
    city.gameStats.saving = true;
    show_saveIcon.emit(true);
    return {.upload = upload,
            .generation = city.generation(),
            .columns = std::vector<std::string>(_maxTilesX)};
}

bool MapSaver::isMapUnchanged(const Save& save) const {
    return city.gameStats.myMap && city.holdsOwnMap() && city.generation() == save.generation;
}

/// False when there was nothing left to encode.
bool MapSaver::encodeWindow(Save& save) const {
    if (save.column == _maxTilesX || !isMapUnchanged(save))
        return false;
    const int last = std::min(save.column + columnsPerFrame, _maxTilesX);
    for (int x = save.column; x <= last; ++x)
        save.columns[x - 1] = encodeColumn(city, x);
    save.column = last;
    return true;
}

void MapSaver::advance() {
    // By index and oldest first: finishing tells the scene, which may start another save.
    for (std::size_t index = 0; index < running.size();) {
        if (encodeWindow(running[index])) {
            ++index;
            continue;
        }
        const Save save = std::move(running[index]);
        running.erase(running.begin() + static_cast<long>(index));
        finish(save, nullptr);
    }
}

void MapSaver::finish(const Save& save, Action onDone) {
    city.gameStats.saving = !running.empty();
    const Action end = scope.guard([this, onDone = std::move(onDone)] {
        show_saveIcon.emit(false);
        if (onDone)
            onDone();
    });
    if (!isMapUnchanged(save))
        return end();

    const std::string json = "[" + join(save.columns, ",") + "]";
    // Both or neither, lest a start pair this map with another save's record.
    if (records.makeSavedRecord() &&
        files.save(std::array{SavedFile{mapFile, json},
                              SavedFile{recordFile, city.gameStats.savedRecord}}))
        city.console.print("saved");
    if (!save.upload || !server.canUpload())
        return end();

    show_saveIcon.emit(true);
    server.uploadCity(json, end);
}

}  // namespace varnholt
