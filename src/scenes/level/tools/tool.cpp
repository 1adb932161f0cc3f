/*
 * Holds what tools share: references to bench and level, a scope on the display's clock, and the
 * test for a tap.
 */
#include "scenes/level/tools/tool.h"

#include "platform/display/display.h"
#include "scenes/level/tools/workbench.h"

namespace varnholt {

Tool::Tool(Workbench& bench) : bench(bench), level(bench.level), scope(level.display.scheduler()) {}

bool isTap(const TouchEvent& event) {
    constexpr double tapRadius = 10;
    // A distance of exactly 10 still counts.
    return event.phase == TouchPhase::Ended &&
           (event.position() - event.start()).length() <= tapRadius;
}

}  // namespace varnholt
