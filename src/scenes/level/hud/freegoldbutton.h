#pragma once

#include "platform/display/group.h"
#include "platform/time/scheduler.h"

namespace varnholt {

struct LevelContext;

/// The offer of one gold for an advert. It shows while an advert is to be had.
class FreeGoldButton : public Group {
public:
    FreeGoldButton(Display& display, LevelContext& level, Vec2 centre, Action onPress);

    /// Fades it in if it is gone, the tutorial is over and an advert is available.
    void offer();
    void withdraw();

private:
    LevelContext& level;
    /// The first appearance is a slow one.
    bool wasOffered = false;
    Task fade;
};

}  // namespace varnholt
