#pragma once

#include "core/overlayresult.h"
#include "platform/time/scope.h"
#include "scenes/overlayrequest.h"

namespace varnholt {

struct LevelContext;

/// What the map scene does when an overlay opens over it, and with each answer that one gives.
class OverlayResults {
public:
    explicit OverlayResults(LevelContext& level);

    /// Acts on an answer, which need not come from an overlay.
    void dispatch(const OverlayResult& answer);

private:
    void overlayBegan(const std::string& name);
    void overlayEnded(const OverlayResult& answer);

    void actOn(const result::None&);
    void actOn(const result::PlayMiniGame& answer);
    void actOn(const result::EndMiniGame&);
    void actOn(const result::GetMoney&);
    void actOn(const result::GetGold&);
    void actOn(const result::CityMap& answer);
    void actOn(const result::Map& answer);
    void actOn(const result::LeaderboardClosed&);
    void actOn(const result::Connect& answer);
    void actOn(const result::ShowVideoAd& answer);
    void actOn(const result::Reset& answer);
    void actOn(const result::Upgrade& answer);
    void actOn(const result::Delete& answer);
    void actOn(const result::AddFromWarehouse& answer);
    void actOn(const result::CloseWarehouse&);
    void actOn(const result::CloseBuilding&);
    void actOn(const result::Building& answer);
    void actOn(const result::BuildingDrag& answer);
    void actOn(const result::BuildingFromNotification& answer);
    void actOn(const result::Exchange& answer);
    void actOn(const result::Fixit& answer);

    void backToMap();
    void showBars();
    void exchange(request::BuyIap::BuyWhat side);

    LevelContext& level;
    Task settling;
    Scope scope;
};

}  // namespace varnholt
