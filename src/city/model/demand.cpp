#include "city/model/demand.h"

#include "core/record/record.h"

#include <algorithm>

namespace varnholt {

namespace {

/// What each total lacks of its share of `whole`.
PerZone gapsTo(double whole, const Record& totals) {
    return {whole / 2 - totals.residential, whole / 3 - totals.commercial,
            whole / 6 - totals.industrial};
}

double sumOf(const Record& totals) {
    return totals.residential + totals.commercial + totals.industrial;
}

}  // namespace

PerZone demandFills(const Record& totals) {
    if (sumOf(totals) <= 0)
        return {1, 1, 1};
    // What a balanced city of twice the size would need.
    const PerZone need = gapsTo(2 * sumOf(totals), totals);
    const double most = std::max({need.residential, 1.5 * need.commercial, 3 * need.industrial});
    const auto visible = [](double fill) { return fill > 0 ? fill : 0.01; };
    return {visible(need.residential / most), visible(need.commercial / (2 * most / 3)),
            visible(need.industrial / (most / 3))};
}

PerZone balanceGaps(const Record& totals) {
    return gapsTo(sumOf(totals), totals);
}

}  // namespace varnholt
