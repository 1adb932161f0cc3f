#pragma once

#include "scenes/level/tools/popups/mappopup.h"

namespace varnholt {

/// Offers a locked land area for money or, from level 5, for watching an advert.
class LandOffer : public MapPopup {
public:
    /// `area` counts in land areas, not tiles.
    LandOffer(Display& display, Workbench& bench, GridPoint area);

    void restoreMap() override { lightUp(false); }

private:
    GridPoint middleTile() const;
    void lightUp(bool on) const;
    void addTexts();
    void addButtons();
    void buy();
    void watchAdvert();
    /// Makes the area the player's in the record; its tiles follow in `openLand`.
    void takeArea();

    const GridPoint area;
    const double price;
    const bool canPay;
};

}  // namespace varnholt
