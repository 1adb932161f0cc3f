/*
 * Keeps a light copy of the displayed position, from which it offers the legal moves of White's
 * pieces and marks the white pieces under attack. setBoard refills the squares and recomputes
 * Black's attacks, and the move queries read that result. What the board alone can't tell, the en
 * passant pawn and whether king or rooks have moved, is remembered between boards with the help of
 * noteMove.
 */
#include "minigame/chess/rules/screenboard.h"

#include "minigame/chess/rules/notation.h"
#include "minigame/chess/rules/rays.h"

#include <utility>

namespace varnholt::chess {
namespace {

constexpr Square kingHome = kingPawn[Side::White];
constexpr int ahead = forward(Side::White);

}  // namespace

void ScreenBoard::setBoard(const BoardText& board) {
    for (Square square = 0; square < squareCount; ++square) {
        pieces[square] = pieceOfLetter(board[square]);
        colors[square] = sideOfLetter(board[square]);
        if (board[square] == 'K')
            whiteKing = square;
    }
    // These flags change in one direction only: a king or rook that has left its square and
    // returned still can't castle.
    kingHasMoved = kingHasMoved || whiteKing != kingHome;
    queenRookIsValid = queenRookIsValid && board[queenRook[Side::White]] == 'R';
    kingRookIsValid = kingRookIsValid && board[kingRook[Side::White]] == 'R';
    // Comes last because it needs the new squares and the king's new place.
    markAttackedPieces();
}

// To be called while the arrays still show the board before the move, since the moving piece is
// looked up on `step.from`. The target square counts as well, so a capture in a rook's corner ends
// castling on that side.
void ScreenBoard::noteMove(Step step) {
    const auto touches = [step](Square square) { return step.from == square || step.to == square; };
    kingHasMoved = kingHasMoved || touches(kingHome);
    queenRookIsValid = queenRookIsValid && !touches(queenRook[Side::White]);
    kingRookIsValid = kingRookIsValid && !touches(kingRook[Side::White]);

    const bool isDoubleStep = pieces[step.from] == Piece::Pawn &&
                              colors[step.from] == Side::Black && step.from - step.to == 2 * ahead;
    // This is the square where the black pawn now stands, not the one it passed: e7 to e5 gives
    // e5. Any other step clears it.
    enPassantPawn = isDoubleStep ? step.to : noSquare;
}

std::vector<Target> ScreenBoard::targets(Square from) const {
    std::vector<Target> found;
    if (colors[from] != Side::White)
        return found;
    if (pieces[from] == Piece::Pawn)
        addPawnTargets(from, found);
    else
        addPieceTargets(from, found);

    if (from == whiteKing) {
        // The attack map covers black pieces that are defended, so this also forbids taking them.
        // Castling is added afterwards because it makes its own tests.
        std::erase_if(found, [this](Target target) { return attackedSquares[target.square]; });
        addCastlingTargets(found);
    } else {
        std::erase_if(found, [&](Target target) { return !leavesKingSafe(from, target); });
    }
    return found;
}

bool ScreenBoard::isPromotion(Step step) const {
    return pieces[step.from] == Piece::Pawn && rankOf(step.to) == lastRank;
}

std::vector<Step> ScreenBoard::slides(Step step) const {
    if (pieces[step.from] == Piece::King && std::abs(step.to - step.from) == 2)
        return {step, castlingRookStep(step)};
    return {step};
}

bool ScreenBoard::inCheck() const {
    return attackedSquares[whiteKing];
}

std::vector<Piece> ScreenBoard::missingPieces(Side side) const {
    constexpr std::array<std::pair<Piece, int>, 6> fullSet{{{Piece::King, 1},
                                                            {Piece::Queen, 1},
                                                            {Piece::Rook, 2},
                                                            {Piece::Bishop, 2},
                                                            {Piece::Knight, 2},
                                                            {Piece::Pawn, 8}}};
    PerPiece<int> present;
    for (Square square = 0; square < squareCount; ++square) {
        if (colors[square] == side)
            ++present[pieces[square]];
    }
    std::vector<Piece> missing;
    // Promotion can exceed the full set, hence the floor of 0: with two queens and seven pawns, no
    // queen and one pawn are missing.
    for (const auto& [piece, count] : fullSet)
        missing.insert(missing.end(), std::max(count - present[piece], 0), piece);
    return missing;
}

void ScreenBoard::markAttackedPieces() {
    attackedSquares = blackAttacks();
    const std::vector<AttackMark> before = std::exchange(marks, {});
    for (Square square = 0; square < squareCount; ++square) {
        if (!attackedSquares[square] || colors[square] != Side::White)
            continue;
        // Compared by square alone, so a piece that replaces an attacked one on the same square is
        // not new.
        const bool isNew = std::ranges::find(before, square, &AttackMark::square) == before.end();
        marks.push_back({square, square == whiteKing, isNew});
    }
}

PerSquare<bool> ScreenBoard::blackAttacks() const {
    PerSquare<bool> attacked{};
    for (Square from = 0; from < squareCount; ++from) {
        if (colors[from] != Side::Black)
            continue;
        for (const Ray& ray : attackRays(pieces[from], Side::Black, from)) {
            bool isBehindKing = false;
            for (const Square square : ray) {
                // The king can't step back along the line, but it does shield a piece behind it.
                if (!isBehindKing || colors[square] != Side::White)
                    attacked[square] = true;
                // The ray goes one square past the king and stops, which is as far as the king can
                // step. A rook on e8 with the king on e4 and the file open also attacks e3.
                if (isBehindKing || (pieces[square] != Piece::Empty && square != whiteKing))
                    break;
                isBehindKing = square == whiteKing;
            }
        }
    }
    return attacked;
}

void ScreenBoard::addPawnTargets(Square from, std::vector<Target>& found) const {
    for (const Square to : pawnPushes(Side::White, from)) {
        if (pieces[to] != Piece::Empty)
            break;
        found.push_back({to, false});
    }
    for (const Ray& ray : attackRays(Piece::Pawn, Side::White, from)) {
        const Square to = *ray.begin();
        // In en passant the pawn to be taken stands right behind the target: with Black's pawn
        // just arrived on d5, a white pawn on e5 may go to d6.
        if (colors[to] == Side::Black || to - ahead == enPassantPawn)
            found.push_back({to, true});
    }
}

void ScreenBoard::addPieceTargets(Square from, std::vector<Target>& found) const {
    for (const Ray& ray : attackRays(pieces[from], Side::White, from)) {
        for (const Square to : ray) {
            if (colors[to] != Side::White)
                found.push_back({to, colors[to] == Side::Black});
            if (pieces[to] != Piece::Empty)
                break;
        }
    }
}

void ScreenBoard::addCastlingTargets(std::vector<Target>& found) const {
    if (inCheck() || kingHasMoved)
        return;
    // The king crosses the first two squares, so they must be unattacked too; the third is passed
    // by the rook alone and need only be empty.
    if (queenRookIsValid && isSquareFree(kingHome - 1) && isSquareFree(kingHome - 2) &&
        pieces[kingHome - 3] == Piece::Empty)
        found.push_back({kingHome - 2, false});
    if (kingRookIsValid && isSquareFree(kingHome + 1) && isSquareFree(kingHome + 2))
        found.push_back({kingHome + 2, false});
}

/// Tries the move of a piece other than the king on a copy of the board.
bool ScreenBoard::leavesKingSafe(Square from, Target target) const {
    ScreenBoard after = *this;
    // A capture on an empty square is en passant. The taken pawn has to go as well, because two
    // pawns leaving one rank can open it towards the king.
    if (target.isCapture && pieces[target.square] == Piece::Empty)
        after.clear(enPassantPawn);
    after.pieces[target.square] = pieces[from];
    after.colors[target.square] = Side::White;
    after.clear(from);
    // The copy's own attackedSquares still describes the board before the move, so the attacks are
    // computed again. whiteKing holds good because the king is not the piece that moves.
    return !after.blackAttacks()[whiteKing];
}

/// Empty and not attacked.
bool ScreenBoard::isSquareFree(Square square) const {
    return pieces[square] == Piece::Empty && !attackedSquares[square];
}

// Both arrays must change together: blackAttacks picks its attackers by color, but lets a ray be
// blocked by kind.
void ScreenBoard::clear(Square square) {
    pieces[square] = Piece::Empty;
    colors[square] = Side::Hollow;
}

}  // namespace varnholt::chess
