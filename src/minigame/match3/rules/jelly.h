#pragma once

#include "platform/time/scheduler.h"

namespace varnholt {
class Random;
}

namespace varnholt::match3 {

/// Pieces have a colour from 1 to this, but for the two kinds below.
inline constexpr int colours = 6;
inline constexpr int diamondColour = 0;
inline constexpr int chocolateColour = -1;

enum class Orientation : unsigned char { Horizontal, Vertical };

/// `Horizontal` and `Vertical` are the striped pieces. Chocolate is drawn as ice.
enum class Kind : unsigned char { Plain, Horizontal, Vertical, Wrapped, Bomb, Diamond, Chocolate };

constexpr Kind stripedKind(Orientation direction) {
    return direction == Orientation::Horizontal ? Kind::Horizontal : Kind::Vertical;
}

/// Names a piece for as long as its game lasts, wherever it moves.
using JellyId = int;

/// A piece of the board.
struct Jelly {
    int colour = 1;
    Kind type = Kind::Plain;
    /// The swaps that are left before a bomb ends the game.
    int bombTimer = 0;
    /// Given by the board.
    JellyId id = 0;
    /// When its last glide ends. It belongs to its new cell from the start of the glide.
    Millis arrival{0};

    /// Whatever can be swapped and matched: all but chocolate.
    bool isJelly() const { return type != Kind::Chocolate; }
    bool isSpecial() const { return type != Kind::Plain && isJelly(); }
    bool isStriped() const { return type == Kind::Horizontal || type == Kind::Vertical; }
    bool isDiamond() const { return type == Kind::Diamond; }
    bool blasts() const { return type == Kind::Wrapped || type == Kind::Bomb; }
    /// Two such pieces may be swapped without making a line.
    bool combines() const { return isStriped() || type == Kind::Wrapped; }
    /// Of a striped piece.
    Orientation direction() const {
        return type == Kind::Horizontal ? Orientation::Horizontal : Orientation::Vertical;
    }
};

/// Gives a bomb its countdown, and diamonds and chocolate their own colour.
Jelly newJelly(int colour, Kind type, Random& random);

}  // namespace varnholt::match3
