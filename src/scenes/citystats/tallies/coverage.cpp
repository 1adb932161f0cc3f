/*
 * Walks the whole map to rate how well buildings are served and how clean their surroundings are,
 * and to split the city's gain in residents and jobs between these causes. tallyBonuses measures
 * the whole gain first; tallyCoverage takes that result, credits each service with its part and
 * leaves the rest to ecology. A building enters a service's bands just where it wants that
 * service, but its gain counts in either case.
 */
#include "scenes/citystats/tallies/coverage.h"

#include "city/model/citymap.h"
#include "city/model/totals.h"
#include "core/numbers.h"
#include "scenes/citystats/tallies/growth.h"

namespace varnholt {

namespace {

constexpr std::size_t noCoverage = coverageBands - 1;

std::size_t serviceBand(double coverage) {
    // Checked first, so that a trickle of coverage such as 0.1 still lands in band 3 and not among
    // the uncovered.
    if (coverage <= 0)
        return noCoverage;
    return coverage >= 0.75 ? 0 : coverage >= 0.5 ? 1 : coverage >= 0.25 ? 2 : 3;
}

std::size_t ecologyBand(double pollutionFactor) {
    if (pollutionFactor <= 0)
        return noCoverage;
    // The bounds are exclusive here, unlike those of serviceBand: a factor of exactly 0.3 falls
    // into band 1.
    return pollutionFactor > 0.3 ? 0 : pollutionFactor > 0.2 ? 1 : pollutionFactor > 0.1 ? 2 : 3;
}

bool wants(const BuildingSpec& spec, CityService service) {
    using enum BuildingType;
    if (spec.onWater)
        return false;
    if (service == CityService::Education || service == CityService::Religion)
        return spec.type == Residential;
    return spec.type == Residential || spec.type == Community || spec.type == Industrial ||
           spec.type == Commercial;
}

// An emergency building counts for police, fire and health alike, so it adds 1 to the number of
// each of these rows.
bool gives(const BuildingSpec& spec, CityService service) {
    using enum CityService;
    return spec.cityService == service ||
           (spec.cityService == Emergency &&
            (service == Police || service == Fire || service == Health));
}

void addToBand(CoverageRow& row, std::size_t band, GridPoint at) {
    ++row.bands[band];
    if (band == noCoverage)
        row.uncovered.push_back(at);
}

void addGains(CoverageRow& row, const Occupant& tile, double coverage) {
    const BuildingSpec& spec = tile.spec();
    // Rounds building by building, so the rows sum whole numbers.
    const auto gain = [coverage](double figure, int upgrade) {
        return roundHalfUp(upgradedFigure(figure, upgrade) * coverage * serviceWeight);
    };
    // The live figure only decides whether the building counts, as in Growth; the gain itself
    // comes from the specified figure.
    if (spec.residential > 0 && tile.rt_residential > 0)
        row.residents += gain(spec.residential, tile.upgrade);
    // Jobs in community buildings are reckoned with upgrade 0, whatever their level.
    if (spec.jobs > 0 && tile.rt_jobs > 0)
        row.jobs += gain(spec.jobs, spec.type == BuildingType::Community ? 0 : tile.upgrade);
}

}  // namespace

BonusTotals tallyBonuses(const CityMap& map) {
    Growth residents;
    Growth jobs;
    for (const GridPoint at : wholeMap) {
        residents.addResidents(map.buildings(at));
        jobs.addJobs(map.buildings(at));
    }
    return {residents.bonus(), jobs.bonus()};
}

Coverage tallyCoverage(const CityMap& map, const BonusTotals& bonuses) {
    Coverage tally;
    for (const GridPoint at : wholeMap) {
        const Building& tile = map.buildings(at);
        if (!tile.hasBuilding() || tile.building.isTree())
            continue;
        for (const CityService service : coveringServices) {
            CoverageRow& row = tally.services[service];
            const double coverage = map.tileStats(at).coverage[service];
            row.number += gives(tile.spec(), service) ? 1 : 0;
            if (wants(tile.spec(), service))
                addToBand(row, serviceBand(coverage), at);
            addGains(row, tile, coverage);
        }
        addToBand(tally.ecology, ecologyBand(tile.pollutionFactor), at);
    }

    // Starts from the whole bonus and takes off each service: 100 residents less 30 and 50 leave
    // 20. The rest drops below 0 where the surroundings cost more than they add.
    tally.ecology.residents = bonuses.residentBonusTotal;
    tally.ecology.jobs = bonuses.jobBonusTotal;
    for (const CoverageRow& row : tally.services.values) {
        tally.ecology.residents -= row.residents;
        tally.ecology.jobs -= row.jobs;
    }
    return tally;
}

}  // namespace varnholt
