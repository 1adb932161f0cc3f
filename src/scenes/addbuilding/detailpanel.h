#pragma once

#include "platform/display/group.h"
#include "scenes/addbuilding/offer.h"

#include <functional>

namespace varnholt {

struct CityContext;

struct DetailOptions {
    /// The origin of the card that it belongs to, on the screen.
    Vec2 card;
    bool fadesIn = true;
    /// A touch has ended that none of its controls took.
    Action onClose;
    /// The main button, which is handed over too.
    std::function<void(Offer, Node& button)> onOffer;
    Action onRename;
    Action onWarehouse;
    /// Each has a chevron when it is set.
    Action onPrevious;
    Action onNext;
};

/// All that the player needs to decide on one kind, beside its card and over a screen lock.
Handle<Group> addDetailPanel(CityContext& game, Group& parent, const BuildingSpec& spec,
                             const DetailOptions& options);

}  // namespace varnholt
