#pragma once

#include "scenes/citystats/statspage.h"
#include "scenes/citystats/tallies/coverage.h"
#include "scenes/overlayrequest.h"
#include "utils/ui/overlay.h"
#include "utils/ui/overlayframe.h"

namespace varnholt {

/// The statistics screen. The figures come from tallies/, and tabs/ draws them. A tab keeps what it
/// was first drawn with, until a trade changes that.
class CityStats : public Overlay {
public:
    CityStats(CityContext& context, const request::CityStats& request);

private:
    std::vector<ui::Tab> makeTabs(bool opensOnHappiness);
    void redrawAfterTrade();

    const Handle<ui::OverlayFrame> frame;
    const StatsPage page;
    const BonusTotals bonuses;
    Handle<ui::TabStrip> strip;
};

}  // namespace varnholt
