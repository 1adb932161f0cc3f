/*
 * Builds a piece to suit its kind, leaving the id and arrival time at their defaults for the board
 * to set.
 */
#include "minigame/match3/rules/jelly.h"

#include "platform/random.h"

namespace varnholt::match3 {

Jelly newJelly(int colour, Kind type, Random& random) {
    switch (type) {
    case Kind::Bomb:
        return {colour, type, random.between(10, 15)};
    case Kind::Diamond:
        return {diamondColour, type};
    case Kind::Chocolate:
        return {chocolateColour, type};
    default:
        return {colour, type};
    }
}

}  // namespace varnholt::match3
