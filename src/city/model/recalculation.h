#pragma once

#include "city/model/geometry.h"
#include "platform/time/scope.h"

namespace varnholt {

class City;

/// Works out the whole city from what stands on the map, a step or a slice of columns each frame.
/// Start it through City.
class Recalculation {
public:
    /// The loading bar's maximum. A full run takes one frame more, and a plain run two.
    static constexpr int fullRunSteps = 48;

    Recalculation(City& city, Scheduler& scheduler) : city(city), scope(scheduler) {}

    bool isRunning() const { return run != Run::None; }
    void startPlain();
    void startFull(Action onDone);
    /// One frame's work of the run in progress.
    void advance();
    void cancel();

private:
    enum class Run { None, Plain, Full };
    enum class Step {
        Supply = 1,
        Count,
        Demand,
        Rest,
        Redraw,
        SpreadPollution,
        PollutionFactor,
        Operation,
        Totals,
        IncomeMultiplier,
        Ranking,
        Goals,
        Tutorials,
        Done
    };

    void start(Run kind);
    void runSlice(int width, void (*work)(City&, const TileArea&));
    void runWholeStep();
    void reCalculateStatistics();
    void nextStep();
    void finish();

    City& city;
    Run run = Run::None;
    Step step = Step::Supply;
    int sliceStart = 1;
    int frames = 0;
    int failures = 0;
    /// The unrounded sum, which the income multiplier takes over from the totals.
    double residents = 0;
    Action onDone;
    Scope scope;
};

}  // namespace varnholt
