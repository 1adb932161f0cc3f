/*
 * Tells which squares a side attacks, in two ways. A question about one square looks outwards from
 * it and stops at the first attacker found, which suits tests for check. The map instead walks
 * over all pieces of a side and adds up what they attack, for judging a whole position.
 */
#include "minigame/chess/rules/attacks.h"

namespace varnholt::chess {
namespace {

/// Attacks are mutual: looks outwards from `square` as a `piece` of the other side would.
bool isAttackedAs(const Position& position, Square square, Side bySide, Piece piece) {
    // A queen is found along both kinds of lines, so she needs no search of her own.
    const bool slides = piece == Piece::Bishop || piece == Piece::Rook;
    // The side matters for pawns, which attack forwards: a black pawn on d5 attacks e4 just as a
    // white pawn on e4 attacks d5.
    for (const Ray& ray : attackRays(piece, otherTroop(bySide), square)) {
        for (const Square seen : ray) {
            const Piece found = position.board[seen];
            if (found == Piece::Empty)
                continue;
            if (position.color[seen] == bySide &&
                (found == piece || (slides && found == Piece::Queen)))
                return true;
            // The first piece on a ray hides what is behind it, whichever side it belongs to.
            break;
        }
    }
    return false;
}

}  // namespace

bool isSquareAttacked(const Position& position, Square square, Side bySide) {
    // The king needs no rays: he attacks exactly the squares at distance 1. Bishop and rook
    // searches cover the queen.
    return isAttackedAs(position, square, bySide, Piece::Pawn) ||
           kingDistance(square, position.kingSquare(bySide)) == 1 ||
           isAttackedAs(position, square, bySide, Piece::Bishop) ||
           isAttackedAs(position, square, bySide, Piece::Rook) ||
           isAttackedAs(position, square, bySide, Piece::Knight);
}

bool isKingAttacked(const Position& position, Side side) {
    return isSquareAttacked(position, position.kingSquare(side), otherTroop(side));
}

AttackMap buildAttackMap(const Position& position, Side side) {
    AttackMap map{};
    for (const Square from : position.pieces(side)) {
        const Piece piece = position.board[from];
        const Attack kind = xlat[piece];
        // The count grows by 1 in the low byte, and the kind is set by "or", so a second knight
        // can't carry into other bits. A pawn and a knight give 0x4000 | 0x2800 | 2 = 0x6802.
        position.forEachAttacked(piece, side, from,
                                 [&](Square square) { map[square] = (map[square] + 1) | kind; });
    }
    return map;
}

}  // namespace varnholt::chess
