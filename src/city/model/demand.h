#pragma once

namespace varnholt {

struct Record;

/// One figure each for homes, commercial jobs and industrial jobs.
struct PerZone {
    double residential = 0;
    double commercial = 0;
    double industrial = 0;

    friend bool operator==(const PerZone&, const PerZone&) = default;
};

/// The fills of the three demand bars, 0.01 to 1. The greatest demand fills its bar.
PerZone demandFills(const Record& totals);

/// How far each total lies below its share of a balanced city: a half, a third and a sixth.
PerZone balanceGaps(const Record& totals);

}  // namespace varnholt
