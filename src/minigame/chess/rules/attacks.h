#pragma once

#include "minigame/chess/rules/position.h"

namespace varnholt::chess {

/// How one side attacks one square: the number of attackers in the low byte, and their kinds above
/// it. Cheaper pieces have higher bits, so the greater value is the stronger hold on the square.
using Attack = int;
using AttackMap = PerSquare<Attack>;

inline constexpr Attack xltK = 1 << 8;
inline constexpr Attack xltQ = 1 << 9;
inline constexpr Attack xltR = 1 << 10;
/// Any minor piece; the next two bits tell which.
inline constexpr Attack xltBN = 1 << 11;
inline constexpr Attack xltBB = 1 << 12;
inline constexpr Attack xltNN = 1 << 13;
inline constexpr Attack xltP = 1 << 14;

inline constexpr Attack xltB = xltBB | xltBN;
inline constexpr Attack xltN = xltNN | xltBN;
inline constexpr Attack xltBQ = xltBB | xltQ;
inline constexpr Attack xltRQ = xltR | xltQ;
inline constexpr PerPiece<Attack> xlat{{0, xltP, xltN, xltB, xltR, xltQ, xltK}};

constexpr int attackerCount(Attack attack) {
    return attack & 0xff;
}
constexpr bool byPawn(Attack attack) {
    return attack >= xltP;
}
/// The same attack with knights and bishops as equals.
constexpr Attack minorsAlike(Attack attack) {
    return attack & ~(xltBB | xltNN);
}

bool isSquareAttacked(const Position& position, Square square, Side bySide);
bool isKingAttacked(const Position& position, Side side);
AttackMap buildAttackMap(const Position& position, Side side);

}  // namespace varnholt::chess
