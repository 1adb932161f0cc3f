#pragma once

#include "city/model/mapsaver.h"
#include "core/record/recordstore.h"
#include "core/savedfiles.h"
#include "core/server/dataserver.h"
#include "platform/services/services.h"
#include "support/testcity.h"

namespace varnholt::test {

/// One run of the game as far as saving and loading go: the record is read from `home`, the
/// first-load tutorial is over, and no map is built yet. With a `server` it is online.
struct StoredCity {
    explicit StoredCity(const std::filesystem::path& home, const std::string& server = "");

    /// Builds the saved map; false when there is none.
    bool loadMap();

    Services services;
    Console console;
    Language language;
    Catalogue catalogue = gameCatalogue();
    GoalTables goals = gameGoals();
    GameStats stats;
    SavedFiles files{services.files, stats, console};
    DataServer dataServer{services, stats, catalogue, console};
    RecordStore records{services, stats, files, dataServer, catalogue, goals, language, console};
    City city{stats, catalogue, goals, language, console, services.scheduler, services.random};
    MapSaver saver{city, files, records, dataServer, services.scheduler};
};

}  // namespace varnholt::test
