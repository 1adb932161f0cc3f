#pragma once

#include <cstdint>

namespace varnholt {

struct LevelContext;

/// Collects the buildings' income, half a column of the map in each step.
class IncomeSweep {
public:
    explicit IncomeSweep(LevelContext& level) : level(level) {}

    /// While a tool is in hand it moves on without collecting.
    void step();

private:
    void collect(int x, int y);
    void finish();

    LevelContext& level;
    int halvesDone = 0;
    std::int64_t sweepMoney = 0;
    std::int64_t sweepGold = 0;
};

}  // namespace varnholt
