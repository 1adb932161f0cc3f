#pragma once

#include "core/resource.h"

#include <optional>
#include <string>
#include <variant>

namespace varnholt {

/// How the map scene asks for an overlay: one type for each, holding its parameters. The answers
/// are in core/overlayresult.h.
namespace request {

struct AddBuilding {
    /// Scroll to this building.
    std::optional<std::string> building;
    /// List what supplies this.
    std::optional<Resource> fixit;
};

struct BuildingInfo {
    /// The building's anchor.
    int x = 0;
    int y = 0;
    bool isUpgrade = false;
};

/// The trading overlay.
struct BuyIap {
    enum class BuyWhat : unsigned char {
        Exchange,      ///< Spend gold to get money.
        ExchangeGold,  ///< Spend money to get gold.
    };
    BuyWhat buyWhat = BuyWhat::Exchange;
};

struct CityStats {
    enum class ShowWhat : unsigned char { Overview, Trading, Happiness };
    ShowWhat showWhat = ShowWhat::Overview;
};

struct CityAchievements {};
struct CityAdvisor {};
struct CityInfo {};
struct CityLeaderboard {};
struct CityMap {};
struct CityWarehouse {};
struct Settings {};
struct SystemNotifications {};
struct MatchThree {};
struct Chess {};

}  // namespace request

using OverlayRequest =
    std::variant<request::AddBuilding, request::BuildingInfo, request::BuyIap,
                 request::CityAchievements, request::CityAdvisor, request::CityInfo,
                 request::CityLeaderboard, request::CityMap, request::CityStats,
                 request::CityWarehouse, request::Settings, request::SystemNotifications,
                 request::MatchThree, request::Chess>;

}  // namespace varnholt
