/*
 * Chooses the copy of the player's own city that is played, and builds it. A local map is built at
 * once, even if the server is asked too, and a usable server answer then takes its place. Failing
 * that, play goes on with the local map or with new terrain. Each path ends in playGameNow, which
 * runs from a later callback, because the statistics or the terrain must be finished first.
 */
#include "scenes/level/ownmap.h"

#include "city/model/city.h"
#include "city/model/terrain.h"
#include "core/gamestats.h"
#include "core/json.h"
#include "core/server/dataserver.h"
#include "core/server/upload.h"
#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/notices.h"
#include "scenes/level/playstart.h"
#include "utils/ui/kit.h"

#include <nlohmann/json.hpp>

namespace varnholt {

namespace {

constexpr int readAttempts = 3;
/// Lets the loading screen's new text be drawn before the heavy frames.
constexpr Millis textDelay = 150ms;

// A failed read is repeated at once, three attempts in all, before the local map counts as
// missing.
std::optional<SavedMap> readLocalMap(SavedFiles& files) {
    for (int attempt = 0; attempt < readAttempts; ++attempt)
        if (auto map = loadSavedMap(files))
            return map;
    return std::nullopt;
}

// The map must already be in the city. Play starts from the callback of the recalculation, so it
// never begins on unfinished statistics.
void playBuiltMap(LevelContext& level) {
    level.playStart.setLoadingText(level.kit.translate("welcome back. preparing your city..."));
    level.city.mapScope.after(textDelay, [&level] {
        level.city.reCalculateStatsFull([&level] { level.playStart.playGameNow(); });
    });
}

void playNewIsland(LevelContext& level) {
    level.playStart.setLoadingText(level.kit.translate("configuring dynamic landscape..."));
    level.city.mapScope.after(textDelay, [&level] {
        generateTerrain(level.city, level.services.files,
                        [&level] { level.playStart.playGameNow(); });
    });
}

/// The server should have a map and cannot give it. Whatever is played instead must not replace it.
void playWithoutServerMap(LevelContext& level, bool hasLocalMap) {
    GameStats& gameStats = level.gameStats;
    gameStats.needsMyMapRefresh = false;
    // An unset hasInternetSave counts as no save, so a player without one gets neither the flag
    // nor the warning.
    if (gameStats.level >= onlineSaveLevel && gameStats.hasInternetSave.value_or(false)) {
        gameStats._customerDebug = true;
        show_NoCityWarning(level);
    }
    if (hasLocalMap)
        playBuiltMap(level);
    else
        playNewIsland(level);
}

void takeServerAnswer(LevelContext& level, const HttpAnswer& answer, bool hasLocalMap) {
    // A failed request and a text that yields no map are treated alike: both fall back to what is
    // there locally.
    const auto map = answer.isError ? std::nullopt : SavedMap::fromJson(parseJson(answer.text));
    if (!map)
        return playWithoutServerMap(level, hasLocalMap);

    if (!hasLocalMap)
        level.dataServer.logEvent("local data was nil, restoring from internet");
    level.gameStats.needsMyMapRefresh = false;
    buildMap(level.city, *map);
    playBuiltMap(level);
}

}  // namespace

void getMyMap(LevelContext& level, std::optional<SavedMap> kept) {
    GameStats& gameStats = level.gameStats;
    gameStats.loaded = false;
    gameStats.myMap = true;

    // A kept map takes precedence, and the file is then not read at all.
    const auto localMap = kept ? std::move(kept) : readLocalMap(level.savedFiles);
    const bool hasLocalMap = localMap.has_value();
    if (hasLocalMap) {
        buildMap(level.city, *localMap);
    } else {
        level.city.clearWorld();
        // Without a local map the server is wanted in any case. With one, the flag keeps its
        // earlier value, so a refresh that was already due still takes place.
        gameStats.needsMyMapRefresh = true;
    }

    // Offline with a local map, play starts from that map and the flag is left set, so the refresh
    // remains due. The answer may come after this function has returned, which is why hasLocalMap
    // is captured by value.
    if (gameStats.needsMyMapRefresh && gameStats._gameOnline)
        level.dataServer.fetchMap(
            gameStats.deviceID,
            level.city.mapScope.guard([&level, hasLocalMap](const HttpAnswer& answer) {
                takeServerAnswer(level, answer, hasLocalMap);
            }));
    else if (hasLocalMap)
        playBuiltMap(level);
    else
        playWithoutServerMap(level, false);
}

}  // namespace varnholt
