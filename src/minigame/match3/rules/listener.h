#pragma once

#include "minigame/match3/rules/cell.h"
#include "minigame/match3/rules/jelly.h"

#include <optional>

namespace varnholt::match3 {

/// One glide of a piece, and the time from one board check to the next.
inline constexpr Millis stepTime{_animationTime};
/// How long a piece that two diamonds have reached shakes before it is flung off and scores.
inline constexpr Millis diamondDestroyTime = 1500ms;

enum class Arrival { InPlace, FlyIn };
enum class Departure { Kill, FlyOut, FlyOutDestroy };
enum class Shake { Light, Medium, Heavy };

/// The screen's side of a game: it is told what has happened, and decides nothing. Every piece is
/// added once and removed at most once, and is named only in between.
class BoardListener {
public:
    /// `cell` may be a spawn cell, from which the piece moves at once.
    virtual void jellyAdded(const Jelly& jelly, Cell cell, Arrival arrival) = 0;
    /// Takes `stepTime`.
    virtual void jellyMoved(JellyId id, Cell to) = 0;
    virtual void jellyRemoved(JellyId id, Departure departure) = 0;
    virtual void updateCountDown(JellyId /*id*/, int /*bombTimer*/) {}
    virtual void flash(JellyId /*id*/) {}
    virtual void resetFlash() {}

    /// Points to show after `delay`, wherever the piece is by then.
    virtual void scoreAdded(JellyId /*id*/, int /*points*/, Millis /*delay*/) {}
    virtual void timeAdded(Cell /*cell*/, int /*seconds*/) {}

    /// A match or an effect has reached this playing cell.
    virtual void cellCleared(Cell /*cell*/) {}
    /// These two have no colour, or the diamond's, where no coloured piece stood.
    virtual void animateStriped(Cell /*cell*/, Orientation /*direction*/,
                                std::optional<int> /*colour*/) {}
    virtual void animateWrapped(Cell /*cell*/, std::optional<int> /*colour*/, int /*radius*/) {}
    virtual void animateDiamondSpawn(Cell /*from*/, Cell /*to*/) {}
    /// The piece has left the grid; it is removed `diamondDestroyTime` later.
    virtual void animateDiamondDestroy(const Jelly& /*jelly*/, Cell /*cell*/) {}
    /// Chocolate breaks.
    virtual void animateFrags(Cell /*cell*/) {}
    virtual void shakeJellyGroup(Shake /*strength*/) {}

protected:
    ~BoardListener() = default;
};

}  // namespace varnholt::match3
