#pragma once

#include "platform/display/fwd.h"

namespace varnholt {

class Random;
class Sfx;
struct GameStats;

/// Up to 10 bursts, or from 11 on rockets over a darkened screen, in a layer that does not pan.
/// Nothing during the first-load tutorial or below 15 frames a second.
void addFireworks(Group& layer, int count, const GameStats& gameStats, Sfx& sfx, Random& random);

/// Removes the object after the delay, unless it is gone by then.
void killEmitter(const Handle<Node>& object, int delayMs);

}  // namespace varnholt
