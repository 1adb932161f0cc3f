/*
 * Adds one of two developer meters to the meter layer, and neither unless both the debug flag and
 * the device's _isSim are set.
 */
#include "scenes/level/meters/meters.h"

#include "platform/services/services.h"
#include "scenes/level/levelcontext.h"
#include "scenes/level/meters/fps.h"
#include "scenes/level/meters/profiler.h"
#include "scenes/level/screenlayers.h"
#include "utils/ui/followscreen.h"

namespace varnholt {

void addDebugMeter(const LevelContext& level, bool _profile) {
    if (!level._debug || !level.services.device._isSim)
        return;
    Group& layer = *level.layers.meterDisplayGroup;
    if (!_profile) {
        layer.add<FpsMeter>(level);
        return;
    }
    const auto profiler =
        layer.add<Profiler>(level, ProfilerOptions{.alpha = 0.8, .hideGraph = true});
    // FpsMeter follows the screen by itself, but Profiler leaves its position to its owner. The
    // callback takes a bare pointer, so it holds no handle to the meter.
    ui::followScreen(level.kit, *profiler, [profiler = profiler.get()](const Screen& screen) {
        profiler->setPosition({screen._originX + 10, screen.centre().y});
    });
}

}  // namespace varnholt
