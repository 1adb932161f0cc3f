#pragma once

#include "minigame/chess/rules/pieces.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnholt::chess {

struct Position;

/// "a1" to "h8".
std::string squareName(Square square);
/// `noSquare` for anything but "a1" to "h8".
Square squareNamed(std::string_view name);

/// The letters of a BoardText: upper case for White, lower case for Black, '.' for no piece.
char letterOf(Piece piece, Side side);
Piece pieceOfLetter(char letter);
Side sideOfLetter(char letter);

BoardText boardText(const Position& position);

/// The ways to write a move that is about to be made. The first is by its squares:
/// {"g1f3", "Nf3", "N1f3", "Ngf3"}, {"e7d8q", "edq", "ed8q", ""}, {"e1g1", "o-o", "o-o", "Keg1"}.
std::array<std::string, 4> formatMoveText(const Position& position, const TreeMove& move);

/// The first legal move that has `text` among those forms.
std::optional<TreeMove> findMove(const Position& position, std::string_view text);

/// A move that has just been played, as the move list shows it: " 1.e2-e4 ", "b2xa1=Q# ".
/// `mark` is "", "=", "+" or "#".
std::string moveListText(const Position& position, const TreeMove& move, std::string_view mark);

}  // namespace varnholt::chess
