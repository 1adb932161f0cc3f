#pragma once

#include "minigame/chess/rules/pieces.h"

#include <algorithm>
#include <cstdlib>

namespace varnholt::chess {

template <class T, int Capacity>
class ShortList {
public:
    constexpr void add(const T& item) { items[count++] = item; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }

private:
    T items[Capacity]{};
    std::uint8_t count = 0;
};

/// The squares in one direction, nearest first. Tabulated, so that no walk tests for the edge.
using Ray = ShortList<std::uint8_t, 7>;
using Rays = ShortList<Ray, 8>;

/// The rays along which a piece captures on an empty board. Their order is the order of the
/// generated moves, and so decides between moves that score alike.
const Rays& attackRays(Piece piece, Side side, Square from);

/// The square ahead of a pawn, and from its start rank the one after.
const Ray& pawnPushes(Side side, Square from);

/// The number of king moves between two squares.
inline int kingDistance(Square a, Square b) {
    return std::max(std::abs(fileOf(a) - fileOf(b)), std::abs(rankOf(a) - rankOf(b)));
}

/// The files plus the ranks between two squares.
inline int crossDistance(Square a, Square b) {
    return std::abs(fileOf(a) - fileOf(b)) + std::abs(rankOf(a) - rankOf(b));
}

}  // namespace varnholt::chess
