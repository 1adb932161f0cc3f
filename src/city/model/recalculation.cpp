/*
 * Works through the city's figures as a chain of steps spread over frames. The start functions
 * hook advance to the frames, and advance hands the current step to a slice of columns, to a whole
 * step or to the goals near the end. The state of a run sits in a few fields, which cancel sets
 * back both before a run and after it. Later steps read what earlier ones left on the tiles and in
 * the stats, so the order of the chain matters.
 */
#include "city/model/recalculation.h"

#include "city/model/city.h"
#include "city/model/goals.h"
#include "city/model/pollution.h"
#include "city/model/supply.h"
#include "city/model/totals.h"
#include "core/console.h"
#include "core/gamestats.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

constexpr int failuresBeforeRestart = 4;

void redrawWarnings(City& city, const TileArea& slice) {
    for (const auto [x, y] : slice) {
        Building& tile = city.buildings(x, y);
        if (!tile.hasBuilding())
            continue;
        city.listener().preloadGraphic(tile);
        // Meeting the demand sets this flag and the exchange clears it, so a marked tile is
        // refreshed once per run.
        if (std::exchange(tile.needsRedraw, false)) {
            city.refreshWarning(x, y);
            city.listener().updateGraphic(tile);
        }
    }
}

}  // namespace

void Recalculation::startPlain() {
    if (!isRunning())
        start(Run::Plain);
}

void Recalculation::startFull(Action whenDone) {
    city.console.print("Start recalculation full");
    start(Run::Full);
    // Stored only after start, which goes through cancel and would clear it. A run that is
    // replaced here never calls its own onDone.
    onDone = std::move(whenDone);
}

void Recalculation::start(Run kind) {
    cancel();
    run = kind;
    scope.onFrame([this] { advance(); });
}

void Recalculation::cancel() {
    scope.cancelAll();
    run = Run::None;
    step = Step::Supply;
    sliceStart = 1;
    frames = 0;
    failures = 0;
    onDone = nullptr;
}

void Recalculation::advance() {
    if (run == Run::Full)
        city.events.loadingProgress.emit(std::min(frames++, fullRunSteps));

    Scheduler& scheduler = scope.scheduler();
    switch (step) {
    case Step::Redraw:
        return runSlice(10, redrawWarnings);
    case Step::SpreadPollution:
        return runSlice(20, spreadPollution);
    case Step::PollutionFactor:
        return runSlice(20, applyPollutionFactors);
    case Step::Goals:
        if (run == Run::Full || city.gameStats.canRecalculate) {
            scheduler.protect([this] { recalculateAchievements(city); });
            scheduler.protect([this] { recalculateChallenges(city); });
        }
        // Moves step on to Tutorials before the fall-through, so that the nextStep there leads to
        // Done.
        nextStep();
        // A full run takes the tutorials in the same frame.
        if (run == Run::Plain)
            return;
        [[fallthrough]];
    case Step::Tutorials:
        scheduler.protect([this] { recalculateTutorials(city); });
        return nextStep();
    case Step::Done:
        return finish();
    default:
        return runWholeStep();
    }
}

/// A slice that fails is passed over.
void Recalculation::runSlice(int width, void (*work)(City&, const TileArea&)) {
    // A width of 20 gives columns 1 to 20, then 21 to 40. Clipping keeps the last slice on the
    // map.
    const TileArea slice = TileArea{sliceStart, 1, sliceStart + width - 1, _maxTilesY}.clipped();
    scope.scheduler().protect([&] { work(city, slice); });
    sliceStart += width;
    if (sliceStart > _maxTilesX)
        nextStep();
}

/// A whole step that fails is tried again in the next frame.
void Recalculation::runWholeStep() {
    const Step tried = step;
    scope.scheduler().protect([this] { reCalculateStatistics(); });
    // A failure shows by step standing still. If the ranking fails just after the income
    // multiplier, step has already moved, so the next frame repeats the ranking alone.
    if (step != tried)
        return;
    city.console.print(fmt::format("fail on step {}", static_cast<int>(step)));
    // Failures of different steps add up, and the fourth sends the run back to the supply.
    if (++failures == failuresBeforeRestart) {
        failures = 0;
        step = Step::Supply;
    }
}

void Recalculation::reCalculateStatistics() {
    switch (step) {
    case Step::Supply:
        findSupply(city);
        break;
    case Step::Count:
        city.countBuildings();
        break;
    case Step::Demand:
        meetDemand(city);
        break;
    case Step::Operation:
        findWorkingBuildings(city);
        break;
    case Step::Totals:
        residents = sumTotals(city);
        break;
    case Step::IncomeMultiplier:
        setIncomeMultiplier(city.gameStats, residents);
        nextStep();
        [[fallthrough]];
    case Step::Ranking:
        setRanking(city);
        break;
    default:
        break;
    }
    nextStep();
}

void Recalculation::nextStep() {
    step = static_cast<Step>(static_cast<int>(step) + 1);
    sliceStart = 1;
}

void Recalculation::finish() {
    const bool wasFull = run == Run::Full;
    // Taken out before cancel clears it, and called last, so that the callback finds no run in
    // progress and may start one.
    const Action whenDone = std::move(onDone);
    cancel();
    if (!wasFull)
        return;
    city.gameStats.loaded = true;
    city.console.print("Done recalculation full");
    if (whenDone)
        whenDone();
}

}  // namespace varnholt
