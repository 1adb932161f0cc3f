#pragma once

#include "scenes/citycontext.h"
#include "scenes/overlayrequest.h"
#include "utils/ui/overlay.h"

#include <vector>

namespace varnholt {

struct Exchange;

/// The trading overlay, where gold is exchanged for money and money for gold.
class BuyIap : public Overlay {
public:
    BuyIap(CityContext& context, const request::BuyIap& request);

private:
    struct Side {
        Currency wanted;
        /// The frame around its square of the selector.
        Handle<Node> marker;
        Handle<Group> content;
    };

    void drawTrading(Group& page, Box body, Currency first);
    Handle<Node> addSelectorSquare(Group& page, Vec2 centre, Currency wanted);
    void showSide(Currency wanted);
    void complete(const Exchange& exchange);

    CityContext& context;
    std::vector<Side> sides;
};

}  // namespace varnholt
