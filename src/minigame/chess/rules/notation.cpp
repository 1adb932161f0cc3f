/*
 * Translates between the board's numbers and text, for squares, pieces and moves. Typed moves are
 * not parsed: `findMove` writes out every form of the legal moves and compares them with the text.
 * The two move writers need different moments, as `formatMoveText` reads the piece on the square
 * it leaves and `moveListText` the piece on the square it has reached.
 */
#include "minigame/chess/rules/notation.h"

#include "minigame/chess/rules/moves.h"

#include <fmt/core.h>

namespace varnholt::chess {
namespace {

// A letter's index is the number of its `Piece`, so both strings must keep the order of that enum.
constexpr std::string_view upperNot = ".PNBRQK";
constexpr std::string_view lowerNot = ".pnbrqk";

char capitalOf(Piece piece) {
    return letterOf(piece, Side::White);
}

}  // namespace

std::string squareName(Square square) {
    return {static_cast<char>('a' + fileOf(square)), static_cast<char>('1' + rankOf(square))};
}

Square squareNamed(std::string_view name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return noSquare;
    // "e4" gives 3 * 8 + 4 = 28.
    return squareAt(name[1] - '1', name[0] - 'a');
}

// An empty square yields '.' for any side, `Hollow` included, which `boardText` relies on.
char letterOf(Piece piece, Side side) {
    return (side == Side::White ? upperNot : lowerNot)[static_cast<std::size_t>(piece)];
}

Piece pieceOfLetter(char letter) {
    // `npos` is the largest value, so the smaller result is the match, if there is one: 'n' gives
    // 2, a knight.
    const std::size_t index = std::min(upperNot.find(letter), lowerNot.find(letter));
    return index == std::string_view::npos ? Piece::Empty : static_cast<Piece>(index);
}

Side sideOfLetter(char letter) {
    if (pieceOfLetter(letter) == Piece::Empty)
        return Side::Hollow;
    // Capitals come before 'a' in ASCII.
    return letter < 'a' ? Side::White : Side::Black;
}

BoardText boardText(const Position& position) {
    BoardText text;
    for (Square square = 0; square < squareCount; ++square)
        text[square] = letterOf(position.board[square], position.color[square]);
    return text;
}

std::array<std::string, 4> formatMoveText(const Position& position, const TreeMove& move) {
    const std::string from = squareName(move.f);
    const std::string to = squareName(move.t);
    const Piece piece = position.board[move.f];
    if (piece == Piece::Pawn) {
        // A string of length 1 or 0, so it can be appended whether or not the pawn promotes.
        const std::string promotion(move.promotes() ? 1 : 0,
                                    letterOf(move.flags.promote, Side::Black));
        // A pawn that stays on its file is pushing; one that changes file is capturing.
        if (from[0] == to[0])
            return {from + to + promotion, to + promotion, to + promotion, ""};
        return {from + to + promotion, std::string{from[0], to[0]} + promotion,
                from[0] + to + promotion, ""};
    }
    const std::string letter{capitalOf(piece)};
    if (move.flags.castle) {
        const char* castling = move.f < move.t ? "o-o" : "o-o-o";
        return {from + to, castling, castling, letter + from[0] + to};
    }
    return {from + to, letter + to, letter + from[1] + to, letter + from[0] + to};
}

// Case counts, and a short form that fits several moves picks the first one generated. The form by
// squares is unique.
std::optional<TreeMove> findMove(const Position& position, std::string_view text) {
    for (const TreeMove& move : legalMoves(position)) {
        for (const std::string& form : formatMoveText(position, move)) {
            // Unused forms are empty, and an empty text must not match them.
            if (!form.empty() && form == text)
                return move;
        }
    }
    return std::nullopt;
}

std::string moveListText(const Position& position, const TreeMove& move, std::string_view mark) {
    std::string text;
    // The mover now stands on `move.t`, so its colour tells whose move it was; only White's moves
    // carry the number.
    if (position.color[move.t] == Side::White)
        text = fmt::format("{:2}.", position.nMovesMade);

    const Piece arrived = position.board[move.t];
    if (move.flags.castle) {
        text += move.f < move.t ? "O-O" : "O-O-O";
    } else {
        // After a promotion the new piece stands there, but the move was a pawn's, so its letter
        // goes only behind the '='.
        if (arrived != Piece::Pawn && !move.promotes())
            text += capitalOf(arrived);
        text += squareName(move.f) + (move.flags.capture ? 'x' : '-') + squareName(move.t);
        if (move.promotes())
            text += {'=', capitalOf(arrived)};
    }
    return fmt::format("{}{} ", text, mark);
}

}  // namespace varnholt::chess
