/*
 * Generates moves in two stages: piece by piece from the attack patterns and pawn pushes, then,
 * for `legalMoves` alone, by trying each one out. The full generator leaves scores unset for the
 * move ordering to fill in, while the capture generator scores its moves itself. That second one
 * reads `scoreOnBoard`, so the position must have been evaluated before it is called.
 */
#include "minigame/chess/rules/moves.h"

#include "minigame/chess/rules/attacks.h"

namespace varnholt::chess {
namespace {

// `move` is a copy that serves as a template: flags set by the caller, such as `capture`, carry
// over into all four promotions.
void addPawnMove(Side side, TreeMove move, MoveList& moves) {
    const int rank = relativeRank(side, move.t);
    if (rank != lastRank) {
        move.flags.menacePawn = rank == seventhRank;
        moves.push_back(move);
        return;
    }
    for (const Piece piece : {Piece::Queen, Piece::Knight, Piece::Rook, Piece::Bishop}) {
        move.flags.promote = piece;
        moves.push_back(move);
    }
}

void generatePawnMoves(const Position& position, Square from, MoveList& moves) {
    const Side side = position.toMove;
    for (const Square to : pawnPushes(side, from)) {
        // A piece on the nearer square blocks the double step too, so the loop ends instead of
        // skipping.
        if (!position.isEmpty(to))
            break;
        addPawnMove(side, {from, to}, moves);
    }
    position.forEachAttacked(Piece::Pawn, side, from, [&](Square to) {
        if (position.color[to] == otherTroop(side))
            addPawnMove(side, {from, to, {.capture = true}}, moves);
        else if (to == position.indenSqr)
            addPawnMove(side, {from, to, {.capture = true, .enPassant = true}}, moves);
    });
}

void generatePieceMoves(const Position& position, Square from, MoveList& moves) {
    position.forEachAttacked(position.board[from], position.toMove, from, [&](Square to) {
        if (position.color[to] != position.toMove)
            moves.push_back({from, to, {.capture = !position.isEmpty(to)}});
    });
}

// For White on the queen's side the king steps 4 to 2 and the rook 0 to 3, so 2, 3 and 1 must be
// empty while 4, 2 and 3 must not be attacked. On the king's side `king.to - 1` is just the rook's
// target again.
bool canCastle(const Position& position, Step king) {
    const Side side = position.toMove;
    const Step rook = castlingRookStep(king);
    // On the queen's side `king.to - 1` is the knight's square, which may be attacked.
    const bool isClear =
        position.isEmpty(king.to) && position.isEmpty(rook.to) && position.isEmpty(king.to - 1);
    if (position.kingHasMoved(side) || position.nMvtOnBoard[rook.from] != 0 || !isClear)
        return false;
    return std::ranges::none_of(std::array{king.from, king.to, rook.to}, [&](Square square) {
        return isSquareAttacked(position, square, otherTroop(side));
    });
}

// Expects a pawn on its seventh rank, so the square ahead is on the board. A capture scores the
// same as a push: the piece taken is not added.
void generateQueenings(const Position& position, Square from, MoveList& moves) {
    const Side side = position.toMove;
    const auto add = [&](Square to, bool capture) {
        moves.push_back({.f = from,
                         .t = to,
                         .flags = {.promote = Piece::Queen, .capture = capture},
                         .score = queenVal});
    };
    position.forEachAttacked(Piece::Pawn, side, from, [&](Square to) {
        if (position.color[to] == otherTroop(side))
            add(to, true);
    });
    if (position.isEmpty(from + forward(side)))
        add(from + forward(side), false);
}

}  // namespace

void generateMoves(const Position& position, MoveList& moves) {
    const Side side = position.toMove;
    moves.clear();
    // Starts at `piecesCount` itself and includes 0, so that number is the last index in use, not
    // the length.
    for (int index = position.piecesCount[side]; index >= 0; --index) {
        const Square from = position.pieceMap[side][index];
        if (position.board[from] == Piece::Pawn)
            generatePawnMoves(position, from, moves);
        else
            generatePieceMoves(position, from, moves);
    }
    const Square king = kingPawn[side];
    for (const Square to : {king + 2, king - 2}) {
        if (canCastle(position, {king, to}))
            moves.push_back({king, to, {.castle = true}});
    }
}

void generateCaptures(const Position& position, MoveList& moves) {
    const Side side = position.toMove;
    const Side enemy = otherTroop(side);
    moves.clear();
    for (const Square from : position.pieces(side)) {
        const Piece piece = position.board[from];
        if (piece == Piece::Pawn && relativeRank(side, from) == seventhRank) {
            generateQueenings(position, from, moves);
            continue;
        }
        position.forEachAttacked(piece, side, from, [&](Square to) {
            if (position.color[to] != enemy)
                return;
            // The victim's own standing counts: a knight taking a pawn whose term is -14 scores
            // 100 - 14 - 2 = 84.
            const double score =
                valueMap[position.board[to]] + position.scoreOnBoard[to] - static_cast<int>(piece);
            moves.push_back({.f = from, .t = to, .flags = {.capture = true}, .score = score});
        });
    }
}

// Takes the position by value, so making and unmaking moves does not touch the caller's. An empty
// result means mate or stalemate.
MoveList legalMoves(Position position) {
    const Side side = position.toMove;
    MoveList moves;
    generateMoves(position, moves);
    std::erase_if(moves, [&](const TreeMove& move) {
        position.makeMove(move);
        // Asks about the side that moved, saved before the loop, since `toMove` is not to be
        // relied on after the move is made.
        const bool exposesKing = isKingAttacked(position, side);
        position.unmakeMove(move);
        return exposesKing;
    });
    return moves;
}

}  // namespace varnholt::chess
