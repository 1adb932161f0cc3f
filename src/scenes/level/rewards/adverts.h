#pragma once

#include "platform/time/scope.h"

#include <optional>
#include <string>

namespace varnholt {

struct LevelContext;

/// Starts rewarded adverts, and gives what each was watched for. The purpose of the one that is
/// running stands in `doNotAwardGoldForTheAd` and `unlockBuilding` of the record.
class Adverts {
public:
    explicit Adverts(LevelContext& level);
    ~Adverts();
    Adverts(const Adverts&) = delete;
    Adverts& operator=(const Adverts&) = delete;

    // Each replaces the purpose of an advert that was never finished. Without an advert to be had,
    // a message says so; what was unlocked for it stays unlocked.
    void playForGold();
    void playForLand();
    /// The build menu opens on the building afterwards.
    void playForBuilding(std::string building);

private:
    void playRewardedAdvert(bool paysGold, std::optional<std::string> building);
    void onAdvertFinished();
    void payGold();

    LevelContext& level;
    Scope scope;
};

}  // namespace varnholt
