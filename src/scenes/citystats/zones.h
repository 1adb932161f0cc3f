/*
 * Bundles label, colour, total and PerZone member for homes, commerce and industry, so that a view
 * can loop over the three rows.
 */
#pragma once

#include "city/model/demand.h"
#include "core/record/record.h"
#include "utils/ui/kit.h"

#include <array>

namespace varnholt {

inline constexpr Colour residentialColour{0, 0.8, 0};
inline constexpr Colour commercialColour{0.3, 0.6, 0.9};
inline constexpr Colour industrialColour{0.8, 0.8, 0};

/// One of the three rows that show the balance of homes and jobs.
struct Zone {
    std::string label;
    Colour colour;
    // Copied when zonesOf runs, so it does not follow later changes of the record.
    double total;
    // Picks this zone's figure out of a PerZone, as in `figures.*field`.
    double PerZone::*field;
};

inline std::array<Zone, 3> zonesOf(const ui::Kit& kit, const Record& totals) {
    return {
        {{kit.translate("residential"), residentialColour, totals.residential,
          &PerZone::residential},
         {kit.translate("commercial"), commercialColour, totals.commercial, &PerZone::commercial},
         {kit.translate("industrial"), industrialColour, totals.industrial, &PerZone::industrial}}};
}

}  // namespace varnholt
