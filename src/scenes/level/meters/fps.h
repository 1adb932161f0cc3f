#pragma once

#include "platform/display/group.h"

namespace varnholt {

struct LevelContext;

/// For developers: the frame rate, the memory, the zoom and the objects in the map's drawn layers.
class FpsMeter : public Group {
public:
    FpsMeter(Display& display, const LevelContext& level);

private:
    void sample();
    std::string describeScene() const;

    const LevelContext& level;
    Handle<Text> rate;
    Handle<Text> details;
    double sum = 0;
    int samples = 0;
};

}  // namespace varnholt
