/*
 * Works out the numbers for the bar's badges by counting catalogue entries or notification rows
 * that pass a few tests, without changing the game's state itself.
 */
#include "scenes/level/hud/badgecounts.h"

#include "city/model/city.h"
#include "core/gamestats.h"
#include "utils/warehouse.h"

#include <algorithm>

namespace varnholt {

int countNewBuildings(const City& city) {
    GameStats& gameStats = city.gameStats;
    const bool wasUpdated = gameStats.currentVersion != buildVersion;
    const Warehouse warehouse(gameStats);
    return static_cast<int>(
        std::ranges::count_if(city.catalogue._building_Specs(), [&](const BuildingSpec& spec) {
            // At level 7 a kind with unlock 7 counts. After an update, kinds marked isNew count as
            // well, whatever their unlock level.
            const bool isNew = spec.unlock == gameStats.level || (wasUpdated && spec.isNew);
            // A copy in the warehouse counts as owned, just like one on the map.
            return spec.display && isNew &&
                   city.buildingsPlaced[spec.name] + warehouse.getCountOfBuilding(spec.name) == 0;
        }));
}

int countUnreadNotifications(const std::vector<NotificationRow>& rows, const GameStats& gameStats) {
    return static_cast<int>(std::ranges::count_if(rows, [&](const NotificationRow& row) {
        return row.id > gameStats.lastNotificationID && (!row.fbOnly || gameStats.fbId != "0");
    }));
}

}  // namespace varnholt
