/*
 * Builds the form body that DataServer::uploadCity sends. The summary figures always go in, the
 * ranking only when there is one, and the saved record with the map only for a city that passes
 * both checks at the end.
 */
#include "core/server/upload.h"

#include "core/gamestats.h"
#include "core/server/form.h"
#include "platform/services/device.h"

namespace varnholt {

std::string uploadBody(const GameStats& gameStats, const Device& device, std::string_view mapJson) {
    Form form = Form::body();
    form.add("did", gameStats.deviceID)
        .add("fbid", gameStats.fbId)
        .add("name", gameStats.cityName)
        .add("res", gameStats.residential)
        .add("com", gameStats.commercial)
        .add("xp", gameStats.xp)
        .add("lev", gameStats.level)
        .add("hap", gameStats.happiness)
        .add("net", gameStats.netWorth)
        .add("mon", static_cast<double>(gameStats.getMoney()))
        .add("gol", static_cast<double>(gameStats.getGold()))
        .add("eco", gameStats.ecology)
        .add("ind", gameStats.industrial)
        .add("ver", _buildNumber)
        .add("gpid", gameStats.gpId)
        .add("appleid", gameStats.appleId)
        .add("rating", gameStats.appRatedValue);
    if (gameStats.ranking) {
        int place = 0;
        for (const double figure : *gameStats.ranking)
            form.add("rank" + std::to_string(++place), figure);
    }
    form.add("pla", device._isSim ? "Win" : device.storeName());

    const bool isWorthKeeping = gameStats.level >= onlineSaveLevel || gameStats.resetCount > 0;
    // A city of sufficient level whose three figures add up to 0 still sends its summary, but
    // neither "data" nor "map".
    if (isWorthKeeping && gameStats.residential + gameStats.commercial + gameStats.industrial > 0)
        form.add("data", gameStats.savedRecord).add("map", mapJson);
    return form.text();
}

}  // namespace varnholt
