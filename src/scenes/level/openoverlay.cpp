/*
 * Turns an overlay request into the screen that answers it. std::visit picks the call operator for
 * the alternative that the request holds, and each operator names a screen type to one shared
 * template, which hands it to the scene manager together with the game context. Nothing is kept
 * between calls, as the visitor lives only as long as the visit.
 */
#include "scenes/level/openoverlay.h"

#include "minigame/chess/chessscreen.h"
#include "minigame/match3/matchthreescreen.h"
#include "scenes/addbuilding/addbuilding.h"
#include "scenes/buildinginfo/buildinginfo.h"
#include "scenes/buyiap/buyiap.h"
#include "scenes/cityachievements/cityachievements.h"
#include "scenes/cityadvisor/cityadvisor.h"
#include "scenes/citycontext.h"
#include "scenes/cityinfo/cityinfo.h"
#include "scenes/cityleaderboard/cityleaderboard.h"
#include "scenes/citymap/citymap.h"
#include "scenes/citystats/citystats.h"
#include "scenes/citywarehouse/citywarehouse.h"
#include "scenes/settings/settings.h"
#include "scenes/systemnotifications/systemnotifications.h"
#include "utils/ui/overlay.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

namespace {

/// Which screen answers which request. A row is a function such as
/// `void operator()(const request::CityInfo&) const { show<CityInfo>(); }`.
struct Screens {
    CityContext& game;

    // The row names the screen type and the compiler deduces the parameters, so a row can pass its
    // request on or leave it out.
    template <class Screen, class... Parameters>
    void show(const Parameters&... parameters) const {
        game.scenes.showOverlay<Screen>(game, parameters...);
    }

    // A request that is passed on brings its fields to the screen, such as the side of the
    // exchange for BuyIap.
    void operator()(const request::AddBuilding& request) const { show<AddBuilding>(request); }
    void operator()(const request::BuildingInfo& request) const { show<BuildingInfo>(request); }
    void operator()(const request::CityWarehouse&) const { show<CityWarehouse>(); }
    void operator()(const request::BuyIap& request) const { show<BuyIap>(request); }
    void operator()(const request::CityStats& request) const { show<CityStats>(request); }

    // Here the request only selects the row. A field added to it reaches the screen only once the
    // row passes the request on.
    void operator()(const request::CityInfo&) const { show<CityInfo>(); }
    void operator()(const request::CityLeaderboard&) const { show<CityLeaderboard>(); }
    void operator()(const request::SystemNotifications&) const { show<SystemNotifications>(); }

    void operator()(const request::CityAdvisor&) const { show<CityAdvisor>(); }
    void operator()(const request::CityAchievements&) const { show<CityAchievements>(); }
    void operator()(const request::CityMap&) const { show<CitySnapshot>(); }
    void operator()(const request::Settings&) const { show<Settings>(); }
    void operator()(const request::MatchThree&) const { show<match3::MatchThreeScreen>(); }
    void operator()(const request::Chess&) const { show<chess::ChessScreen>(); }
};

}  // namespace

// A new alternative in OverlayRequest needs a matching row in Screens, or this call does not
// compile.
void openOverlay(CityContext& game, const OverlayRequest& request) {
    std::visit(Screens{game}, request);
}

}  // namespace varnholt
