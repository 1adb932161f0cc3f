#pragma once

#include "city/model/building.h"
#include "city/model/supply.h"

#include <cmath>

namespace varnholt {

/// Residents or jobs of working buildings: as they are built, and with what services and
/// surroundings add or take. Both sums count whole people.
struct Growth {
    double base = 0;
    double live = 0;

    double bonus() const { return live - base; }

    void addResidents(const Occupant& tile) {
        add(tile.spec().residential, tile.upgrade, tile.rt_residential);
    }
    void addJobs(const Occupant& tile) { add(tile.spec().jobs, tile.upgrade, tile.rt_jobs); }

private:
    void add(double figure, int upgrade, double liveFigure) {
        if (figure <= 0 || liveFigure <= 0)
            return;
        base = std::floor(base + upgradedFigure(figure, upgrade));
        live = std::floor(live + liveFigure);
    }
};

}  // namespace varnholt
