#pragma once

#include "utils/ui/overlay.h"

namespace varnholt {

struct CityContext;

/// How the city stands and what to build next, the messages so far, and the kinds of building that
/// it has and lacks.
class CityAdvisor : public Overlay {
public:
    explicit CityAdvisor(CityContext& game);
};

}  // namespace varnholt
