/*
 * Works out the words and numbers that the pages show about a building, without changing the
 * building or the city. getStatistics collects rows of label and value in the order of display,
 * and getReadyText gives the waiting time while the yield has not started. Both rest on the same
 * test of whether a yield is shown at all, so the waiting text and the yield rows exclude each
 * other. getBonusRows splits the difference between the live and the base figures among ecology
 * and the services.
 */
#include "scenes/buildinginfo/figures.h"

#include "city/model/city.h"
#include "city/model/income.h"
#include "city/model/supply.h"
#include "city/model/totals.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "scenes/shared/kinds.h"
#include "scenes/shared/wording.h"
#include "utils/helpers.h"
#include "utils/language.h"

#include <cmath>

namespace varnholt {
namespace {

// Jobs alone are enough, even with a yield of zero, but the building must be able to yield and be
// of a listed type.
bool showsYield(const Building& tile) {
    using enum BuildingType;
    const BuildingSpec& spec = tile.spec();
    const BuildingType type = spec.type;
    return (spec.jobs > 0 || spec.yield > 0) && tile.canYield &&
           (type == Commercial || type == Industrial || type == Transport || type == Military ||
            type == Arcology || type == Residential);
}

std::string readyIn(const Language& language, double seconds) {
    return language.translate("ready in <>", convert_minutes(language, seconds));
}

// Adds nothing while getReadyText has a text. Gold goes first: a building with both kinds of yield
// shows its gold only. One that has jobs but neither yield gets no rows.
void addYieldFacts(Facts& facts, const City& city, const Building& tile) {
    if (!showsYield(tile) || getReadyText(city, tile))
        return;
    const Language& language = city.language;
    const BuildingSpec& spec = tile.spec();
    const CurrentYield yield = getCurrentYield(tile, city.gameStats);
    const auto full = static_cast<double>(yield.full);
    if (spec.yieldGold > 0) {
        facts.push_back({language.translate("provides"), goldText(language, spec.yieldGold)});
        // The empty label makes this row read on from the one above.
        facts.push_back({"", readyIn(language, yield.timeLeft)});
        facts.push_back({language.translate("stores (when offline)"), goldText(language, full)});
    } else if (spec.yield > 0) {
        addIncomeFacts(facts, language, full, spec.timeToYield);
    }
}

std::string peopleText(const Language& language, double count) {
    return count == 0 ? language.translate("none") : comma_value(count);
}

// A count of zero drops its part, and two zeros give an empty message. The full stop is put in
// only between two parts, not before a lone second one.
std::string ecologyMessage(const Language& language, const TileStats& cell) {
    std::string message;
    if (cell.ecologyFromBuildingsCount > 0)
        message =
            language.translate("buildings boosting ecology: <>", cell.ecologyFromBuildingsCount);
    if (cell.ecologyFromNonBuildingsCount > 0)
        message += (message.empty() ? "" : fullStop(language)) +
                   language.translate("other factors boosting ecology: <>",
                                      cell.ecologyFromNonBuildingsCount);
    return message;
}

}  // namespace

Facts getStatistics(const City& city, const Building& tile) {
    const Language& language = city.language;
    const BuildingSpec& spec = tile.spec();
    Facts facts;
    if (spec.residential > 0)
        facts.push_back(
            {language.translate("residents"), peopleText(language, tile.rt_residential)});
    if (spec.jobs > 0)
        facts.push_back({language.translate("employed"), peopleText(language, tile.rt_jobs)});
    addYieldFacts(facts, city, tile);
    if (const auto product = getProduct(spec)) {
        // The output at the tile's present level, not the bare figure of the spec.
        const double output = upgradedOutput(spec.resources()[*product], tile.upgrade);
        facts.push_back({language.translate("provides"), amountText(language, output, *product)});
    }
    facts.push_back(upgradeFact(language, tile.upgrade));
    addServiceFacts(facts, language, spec.cityService, tile.reach());
    facts.push_back({language.translate("value"), moneyText(tile.rt_price)});

    // A building that houses people and also yields is called mixed use whatever its type says,
    // except an arcology, which keeps its own name.
    const bool isMixed =
        spec.residential > 0 && spec.yield > 0 && spec.type != BuildingType::Arcology;
    facts.push_back({language.translate("type"), isMixed ? language.translate("mixed use")
                                                         : language.translate(toText(spec.type))});
    return facts;
}

// The comparison is strict: once the clock equals the game time there is no text, and the ordinary
// yield rows take over.
std::optional<std::string> getReadyText(const City& city, const Building& tile) {
    if (!showsYield(tile) || tile.timeLastYield <= city.gameStats.gameTime)
        return std::nullopt;
    return readyIn(city.language, getCurrentYield(tile, city.gameStats).timeLeft);
}

std::vector<BonusRow> getBonusRows(const City& city, const Building& tile) {
    // The base values are set on a copy, so the placed building keeps its live ones.
    Occupant plain = tile;
    setBaseValues(plain);
    // Residents come first: jobs are looked at only if the residents are zero or just at their
    // base figure. If neither differs from its base, there is nothing to explain and the list
    // stays empty.
    const bool ofResidents = tile.rt_residential > 0 && tile.rt_residential != plain.rt_residential;
    if (!ofResidents && (tile.rt_jobs <= 0 || tile.rt_jobs == plain.rt_jobs))
        return {};
    const double base = ofResidents ? plain.rt_residential : plain.rt_jobs;
    const double live = ofResidents ? tile.rt_residential : tile.rt_jobs;

    const Language& language = city.language;
    const TileStats& cell = city.tileStats(tile.gridX, tile.gridY);
    const PerService<int> counts =
        getCountOfCityServicesForBuilding(city, tile.gridX, tile.gridY, tile.size());

    // Ecology takes whatever the services do not explain.
    std::vector<BonusRow> rows{{.name = language.translate("ecology"),
                                .value = live - base,
                                .message = ecologyMessage(language, cell)}};
    // Each share is taken from the ecology row and given to the service's own row, so the values
    // still add up to live minus base. With a base of 200, a live figure of 250 and one service
    // whose coverage times weight is 0.1, the service gets 20 and ecology keeps 30. Ecology goes
    // below zero when the services explain more than the whole difference.
    for (const CityService service : coveringServices) {
        const double coverage = mclamp(cell.coverage[service], 0, 1);
        const double share = roundHalfUp(base * coverage * serviceWeight);
        const bool isCovered = counts[service] > 0 && coverage > 0;
        // The front row is fetched anew in each round, because push_back may move the rows and
        // would leave a kept reference dangling.
        rows.front().value -= share;
        rows.push_back(
            {.name = language.translate(toText(service)),
             .value = share,
             .message =
                 isCovered ? language.translate("buildings providing coverage: <>", counts[service])
                           : language.translate("no coverage"),
             .lacksCoverage = !isCovered});
    }
    // Has to wait until all services are done, since the ecology value changes up to the last of
    // them. A value of 30 on a base of 200 gives 15.
    for (BonusRow& row : rows)
        row.percent = roundHalfUp(row.value / base * 100);
    return rows;
}

}  // namespace varnholt
