#pragma once

#include "core/resource.h"
#include "core/server/rows.h"
#include "platform/maths.h"

#include <variant>
#include <vector>

namespace varnholt {

/// What overlays answer to the map scene: one type for each answer, holding its payload.
namespace result {

struct Tile {
    int x = 0;
    int y = 0;

    friend bool operator==(Tile, Tile) = default;
};

/// Closed without an answer.
struct None {};
struct EndMiniGame {};
struct PlayMiniGame {
    std::string building;  ///< "d0" or "d00".
};
struct GetMoney {};
struct GetGold {};
struct CityMap {
    std::optional<Tile> tile;  ///< Where the player tapped.
};
/// The download of a city to visit has ended.
struct Map {
    std::optional<CityRow> city;  ///< Nothing when it failed.
};
struct LeaderboardClosed {};
struct ShowVideoAd {
    std::optional<std::string> building;  ///< The one being unlocked; nothing for free gold.
};
struct Reset {
    enum class Mode : unsigned char { Easy, Hard };
    Mode mode = Mode::Easy;
    bool addRivers = false;
    std::optional<double> water;  ///< 0 to 100.
    std::optional<double> trees;  ///< 0 to 100.
    int land = 0;                 ///< The ground type.
};
/// Take over the city that is linked to the player's account.
struct Connect {
    Provider provider = Provider::Google;
    std::string gameId;
};
struct Upgrade {
    std::vector<Tile> tiles;
};
struct Delete {
    Tile tile;
};
struct AddFromWarehouse {
    std::string building;
    int upgrade = 0;
    std::optional<int> index;       ///< The stored copy, from 1.
    std::optional<Vec2> dragPoint;  ///< On the screen, when the copy was dragged out.
};
struct CloseWarehouse {};
struct CloseBuilding {};
struct Building {
    std::string building;
};
struct BuildingDrag {
    std::string building;
    Vec2 dragPoint;  ///< On the screen.
};
struct BuildingFromNotification {
    std::string building;
    std::int64_t notificationID = 0;
};
struct Exchange {
    enum class Currency : unsigned char { Money, Gold };
    Currency received = Currency::Money;
    std::int64_t amount = 0;
};
struct Fixit {
    Resource resource = Resource::Power;
};

}  // namespace result

using OverlayResult =
    std::variant<result::None, result::EndMiniGame, result::PlayMiniGame, result::GetMoney,
                 result::GetGold, result::CityMap, result::Map, result::LeaderboardClosed,
                 result::ShowVideoAd, result::Reset, result::Connect, result::Upgrade,
                 result::Delete, result::AddFromWarehouse, result::CloseWarehouse,
                 result::CloseBuilding, result::Building, result::BuildingDrag,
                 result::BuildingFromNotification, result::Exchange, result::Fixit>;

}  // namespace varnholt
