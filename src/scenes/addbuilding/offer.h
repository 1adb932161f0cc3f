#pragma once

#include "scenes/shared/wording.h"

#include <optional>

namespace varnholt {

struct Record;

// What the build menu says about one kind, and the terms on which it is had.

enum class Offer { Build, GetMoney, GetGold, Unlock, OwnedAlready };

Offer getOffer(const City& city, const BuildingSpec& spec);

/// The figures of the detail panel, from the price down.
Facts describeOffer(const City& city, const BuildingSpec& spec);

/// The first condition on where, or how often, it may be built; translated.
std::optional<std::string> getRequirement(const City& city, const BuildingSpec& spec);

/// What it costs to have a kind before its level, in gold or in money.
BuildPrice getUnlockPrice(const BuildingSpec& spec, bool inGold);

/// Records the unlock and takes the price. Without a price it is paid by watching an advert.
void unlockBuilding(Record& record, const BuildingSpec& spec, std::optional<BuildPrice> price);

}  // namespace varnholt
