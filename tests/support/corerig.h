#pragma once

#include "core/console.h"
#include "core/gamestats.h"
#include "core/record/recordstore.h"
#include "core/savedfiles.h"
#include "core/server/dataserver.h"
#include "platform/services/services.h"
#include "support/folders.h"
#include "utils/language.h"

namespace varnholt::test {

/// The objects of core, wired as at start-up, with two buildings and a few goals. It has a home of
/// its own unless `options` names one. The clock is fixed, and no record is loaded yet.
struct CoreRig {
    /// 2023-11-14 22:13:20 UTC.
    static constexpr std::int64_t epoch = 1'700'000'000;

    explicit CoreRig(ServiceOptions options = {});

    /// Runs frames until every request, and whatever its answer started, has been answered.
    void settle();

    TempFolder folder;
    Services services;
    std::vector<std::string> printed;
    Console console{[this](std::string_view line) { printed.emplace_back(line); }};
    GameStats gameStats;
    Catalogue catalogue;
    GoalTables goals;
    Language language{services.options.resources / "data/languages", console};
    SavedFiles savedFiles{services.files, gameStats, console};
    DataServer dataServer{services, gameStats, catalogue, console};
    RecordStore records{services,  gameStats, savedFiles, dataServer,
                        catalogue, goals,     language,   console};
};

}  // namespace varnholt::test
