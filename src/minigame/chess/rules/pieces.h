#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varnholt::chess {

/// rank * 8 + file, both from 0: a1 is 0, h1 is 7 and h8 is 63.
using Square = int;
inline constexpr Square noSquare = -1;
inline constexpr int squareCount = 64;

/// The order matters: move ordering and the pin terms compare pieces by it.
enum class Piece : std::uint8_t { Empty, Pawn, Knight, Bishop, Rook, Queen, King };
/// `Hollow` is the colour of an empty square.
enum class Side : std::uint8_t { White, Black, Hollow };
inline constexpr std::array bothSides{Side::White, Side::Black};

/// An array indexed by an enum.
template <class Key, class T, std::size_t Size>
struct EnumTable {
    T values[Size]{};

    constexpr T& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }
    bool operator==(const EnumTable&) const = default;
};

template <class T>
using PerSide = EnumTable<Side, T, 2>;
template <class T>
using PerPiece = EnumTable<Piece, T, 7>;
template <class T>
using PerSquare = std::array<T, squareCount>;

inline constexpr int pawnVal = 100;
inline constexpr int knightVal = 350;
inline constexpr int bishopVal = 355;
inline constexpr int rookVal = 550;
inline constexpr int queenVal = 1050;
inline constexpr int kingVal = 1200;
inline constexpr PerPiece<int> valueMap{
    {0, pawnVal, knightVal, bishopVal, rookVal, queenVal, kingVal}};

constexpr Side otherTroop(Side side) {
    return side == Side::White ? Side::Black : Side::White;
}

constexpr int fileOf(Square square) {
    return square & 7;
}
constexpr int rankOf(Square square) {
    return square >> 3;
}
constexpr Square squareAt(int rank, int file) {
    return rank * 8 + file;
}
constexpr bool isOnBoard(Square square) {
    return square >= 0 && square < squareCount;
}

/// The rank as `side` sees it, from 0 (its own back rank) to 7 (where its pawns promote).
constexpr int relativeRank(Side side, Square square) {
    return side == Side::White ? rankOf(square) : 7 - rankOf(square);
}
/// What to add to a square to go one rank forward.
constexpr int forward(Side side) {
    return side == Side::White ? 8 : -8;
}
inline constexpr int seventhRank = 6;
inline constexpr int lastRank = 7;

/// The start squares of the pieces that castle.
inline constexpr PerSide<Square> kingPawn{{4, 60}};
inline constexpr PerSide<Square> queenRook{{0, 56}};
inline constexpr PerSide<Square> kingRook{{7, 63}};

/// Where a piece comes from and where it goes.
struct Step {
    Square from = 0;
    Square to = 0;
    bool operator==(const Step&) const = default;
};

/// The rook's part in the castling in which the king takes this step.
constexpr Step castlingRookStep(Step king) {
    return king.from < king.to ? Step{king.from + 3, king.to - 1}
                               : Step{king.from - 4, king.to + 1};
}

/// A move's two squares in one number, for the game list and the search's tables. 0 is no move.
using MoveCode = int;

struct MoveFlags {
    Piece promote = Piece::Empty;
    bool castle = false;
    bool capture = false;
    /// Always together with `capture`.
    bool enPassant = false;
    /// A pawn arrives on its seventh rank.
    bool menacePawn = false;
    /// The search has found the move's final score, a mate or a draw, and leaves it alone.
    bool idem = false;
};

struct TreeMove {
    /// From and to; the king's squares for a castling.
    Square f = 0;
    Square t = 0;
    MoveFlags flags;
    /// The best reply that the search has found.
    MoveCode replay = 0;
    /// The rank in the move ordering at first, then the search's result.
    double score = 0;

    MoveCode code() const { return f * 256 + t; }
    bool promotes() const { return flags.promote != Piece::Empty; }
};

constexpr Step stepOf(MoveCode code) {
    return {code >> 8, code & 255};
}

/// The board as the screen gets it: "PNBRQK" for White, "pnbrqk" for Black, '.' for no piece.
using BoardText = PerSquare<char>;

}  // namespace varnholt::chess
