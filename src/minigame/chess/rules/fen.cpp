// Setting a Position up from Forsyth-Edwards notation.

#include "minigame/chess/rules/attacks.h"
#include "minigame/chess/rules/notation.h"

#include <sstream>
#include <stdexcept>

namespace varnholt::chess {
namespace {

// Throws from inside the constructor, so no Position comes out of a text that fails a check.
void require(bool holds, const char* what) {
    if (!holds)
        throw std::invalid_argument(std::string("chess position: ") + what);
}

}  // namespace

// The text has no counters, so the other constructor leaves `fiftyMoves` at 0 and the body then
// sets it to 1.
Position::Position() : Position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -") {
    fiftyMoves = 1;
}

Position::Position(std::string_view fen) {
    std::istringstream fields{std::string(fen)};
    std::string placement, side, rights, passed;
    fields >> placement >> side >> rights >> passed;
    require(!fields.fail() && (side == "w" || side == "b"), "bad fields");
    int quietPlies = 0;
    int moveNumber = 1;
    // The counters are optional: if they are absent, the reads fail and leave 0 and 1 in place.
    // The four required fields are checked first because these reads share the same fail state.
    fields >> quietPlies >> moveNumber;

    toMove = side == "w" ? Side::White : Side::Black;
    fiftyMoves = -quietPlies;
    // Counts the moves White has begun: move number 1 gives 0 with White to move and 1 with Black
    // to move.
    nMovesMade = toMove == Side::White ? moveNumber - 1 : moveNumber;
    readPlacement(placement);
    readCastlingRights(rights);
    rebuildPieceLists();
    countPieces();
    require(!isKingAttacked(*this, otherTroop(toMove)), "the king can be taken");

    if (passed != "-") {
        indenSqr = squareNamed(passed);
        // With White to move, e6 (44) must be empty and e5 (44 - 8 = 36) must hold a black pawn.
        // `noSquare` is ruled out first, so -1 never indexes the board.
        require(indenSqr != noSquare && relativeRank(toMove, indenSqr) == 5 && isEmpty(indenSqr) &&
                    holds(indenSqr - forward(toMove), otherTroop(toMove), Piece::Pawn),
                "no pawn has passed that square");
    }
}

void Position::readPlacement(std::string_view placement) {
    color.fill(Side::Hollow);
    PerSide<int> men;
    PerSide<int> kings;
    int rank = 7;
    int file = 0;
    for (const char letter : placement) {
        if (letter == '/') {
            require(file == 8 && rank > 0, "bad rank");
            --rank;
            file = 0;
        } else if (letter >= '1' && letter <= '8') {
            // May run past 8; the checks at the next piece, slash or end of text catch that.
            file += letter - '0';
        } else {
            const Piece piece = pieceOfLetter(letter);
            const Side side = sideOfLetter(letter);
            // Must come before the counting below, since `men` and `kings` have no slot for
            // `Side::Hollow`.
            require(piece != Piece::Empty && file < 8, "bad piece");
            require(piece != Piece::Pawn || (rank > 0 && rank < 7), "a pawn on a back rank");
            put(squareAt(rank, file++), side, piece);
            ++men[side];
            kings[side] += piece == Piece::King ? 1 : 0;
        }
    }
    require(rank == 0 && file == 8, "bad rank");
    for (const Side side : bothSides)
        require(kings[side] == 1 && men[side] <= 16, "a side has one king and 16 pieces at most");
}

/// A right that is missing counts as a move made from the rook's square.
void Position::readCastlingRights(std::string_view rights) {
    for (const Side side : bothSides) {
        const auto readWing = [&](Piece wing, Square rook) {
            const bool given = rights.find(letterOf(wing, side)) != std::string_view::npos;
            // With both sides' rooks at home, "Kq" gives 0 on h1 and a8, and 1 on a1 and h8.
            nMvtOnBoard[rook] = given && holds(rook, side, Piece::Rook) ? 0 : 1;
        };
        readWing(Piece::King, kingRook[side]);
        readWing(Piece::Queen, queenRook[side]);
        nMvtOnBoard[kingPawn[side]] = holds(kingPawn[side], side, Piece::King) ? 0 : 1;
    }
}

}  // namespace varnholt::chess
