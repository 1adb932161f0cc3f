#include "minigame/chess/rules/pieceterms.h"

#include "minigame/chess/rules/endings.h"

namespace varnholt::chess {
namespace {

constexpr double junk_pawn = -15;  // a centre pawn blocked on its start square
constexpr double doubled_pawn = -14;
constexpr double stopped_pawn = -4;       // backward and blocked
constexpr double bad_pawn = -4;           // backward on a file that is open to the enemy
constexpr double semiOpen_rook = 10;      // no own pawn on the file
constexpr double semiOpen_rookOther = 4;  // no enemy pawn on the file
constexpr double rookOnSeventh = 10;
constexpr double queenNearKing = 12;
constexpr double crossArrow = 8;      // aiming through an own piece
constexpr double pinnedVal = 10;      // aiming through an enemy piece
constexpr double agress_across = -6;  // attacked, and defended but still at risk
constexpr double pinned_p = -8;       // hung
constexpr double heldLine = -3;       // an enemy line to the king that is guarded for now

// Passed pawns by rank, from one that nothing can stop to one that must pass an enemy pawn.
constexpr std::array pss_pawn0{0, 60, 80, 120, 200, 360, 600, 800};
constexpr std::array pss_pawn1{0, 30, 40, 60, 100, 180, 300, 800};
constexpr std::array pss_pawn2{0, 15, 25, 35, 50, 90, 140, 800};
constexpr std::array pss_pawn3{0, 5, 10, 15, 20, 30, 140, 800};
/// By file.
constexpr std::array isol_pawn{-12, -16, -20, -24, -24, -20, -16, -12};

// By a count, read with `byCount`: a backward pawn's attackers, free squares, lines to the king.
constexpr std::array takeBack{-6, -10, -15, -21, -28};
constexpr std::array mobBishop{-2, 0, 2, 4, 6, 8, 10, 12, 13, 14, 15, 16};
constexpr std::array mobRook{0, 2, 4, 6, 8, 10, 11, 12, 13, 14};
constexpr std::array menaceKing{0, -8, -20, -36, -52, -68, -80};

/// The last entry stands for all higher counts.
int byCount(std::span<const int> table, int count) {
    return table[std::min(static_cast<std::size_t>(count), table.size() - 1)];
}

/// The other file whose pawns matter to a king on each file.
constexpr int noFile = -1;
constexpr std::array secondKingFile{noFile, noFile, 0, noFile, noFile, 7, 7, 6};

}  // namespace

PieceTerms::PieceTerms(const Position& position, Evaluation& evaluation, Side side)
    : position(position), weights(evaluation.weights), tables(evaluation.tables[side]), c1(side),
      c2(otherTroop(side)), agress1(evaluation.agress[c1]), agress2(evaluation.agress[c2]),
      pawc1(position.pawnMap[c1]), pawc2(position.pawnMap[c2]),
      enemyIsDeveloped(evaluation.fDevl[c2]), pinned(evaluation.pinned) {}

double PieceTerms::termOf(Square square) {
    const double hung = hungPieceTerm(square);
    switch (position.board[square]) {
    case Piece::Pawn:
        return pawnTerm(square) + hung;
    case Piece::Knight:
        return tables.knightMvt[square] + hung;
    case Piece::Bishop:
        return bishopTerm(square) + hung;
    case Piece::Rook:
        return rookTerm(square) + hung;
    case Piece::Queen:
        return queenTerm(square) + hung;
    case Piece::King:
        return kingTerm(square) + hung;
    case Piece::Empty:
        break;
    }
    return 0;
}

double PieceTerms::pawnTerm(Square square) const {
    const int file = fileOf(square);
    double term = tables.pawnMvt[square];
    const bool isCentreStart = relativeRank(c1, square) == 1 && (file == 3 || file == 4);
    if (isCentreStart && !position.isEmpty(square + forward(c1)))
        term += junk_pawn;
    if (!position.hasPawnBeside(c1, file))
        term += isol_pawn[file];
    else if (pawc1[file] > 1)
        term += doubled_pawn;
    return term + backwardPawnTerm(square) + passedPawnTerm(square);
}

double PieceTerms::backwardPawnTerm(Square square) const {
    const Square ahead = square + forward(c1);
    if (byPawn(agress1[square]) || byPawn(agress1[ahead]))
        return 0;
    double term = byCount(takeBack, attackerCount(agress2[square]));
    if (pawc2[fileOf(square)] == 0)
        term += bad_pawn;
    if (!position.isEmpty(ahead))
        term += stopped_pawn;
    return term;
}

double PieceTerms::passedPawnTerm(Square square) const {
    if (pawc2[fileOf(square)] > 0)
        return 0;
    const int rank = relativeRank(c1, square);
    bool isHindered = agress2[square] > 0 && position.toMove != c1;
    for (Square ahead = square + forward(c1); isOnBoard(ahead); ahead += forward(c1)) {
        if (byPawn(agress2[ahead]))
            return weights.working * pss_pawn3[rank] / 10;
        isHindered = isHindered || agress2[ahead] > 0 || !position.isEmpty(ahead);
    }
    if (isHindered || kingCatchesPawn(position, square))
        return weights.working * pss_pawn2[rank] / 10;
    if (weights.ematrl[c2] > 0)
        return weights.working * pss_pawn1[rank] / 10;
    return pss_pawn0[rank];
}

double PieceTerms::bishopTerm(Square square) {
    const RayTerms rays = sliderRayTerms(square);
    return tables.bishopMvt[square] + rays.score + byCount(mobBishop, rays.mobility);
}

double PieceTerms::rookTerm(Square square) {
    const RayTerms rays = sliderRayTerms(square);
    double term = weights.rookPlus + rays.score + byCount(mobRook, rays.mobility);
    if (pawc1[fileOf(square)] == 0)
        term += semiOpen_rook;
    if (pawc2[fileOf(square)] == 0)
        term += semiOpen_rookOther;
    if (position.pmatrl[c2] > pawnVal && relativeRank(c1, square) == seventhRank)
        term += rookOnSeventh;
    return term + closingInTerm(square);
}

double PieceTerms::queenTerm(Square square) const {
    const bool isNear = kingDistance(square, position.kingSquare(c2)) < 3;
    return (isNear ? queenNearKing : 0) + closingInTerm(square);
}

/// Once the opening is over, rooks and queens should approach the enemy king.
double PieceTerms::closingInTerm(Square square) const {
    return weights.working > 2 ? 14 - crossDistance(square, position.kingSquare(c2)) : 0;
}

/// Each ray looks through one piece, the screen, unless that is a pawn or a king.
PieceTerms::RayTerms PieceTerms::sliderRayTerms(Square square) {
    const Piece slider = position.board[square];
    RayTerms terms;
    for (const Ray& ray : attackRays(slider, c1, square)) {
        Square screen = noSquare;
        for (const Square seen : ray) {
            terms.score += tables.killArea[seen];
            const Piece piece = position.board[seen];
            if (piece == Piece::Empty) {
                ++terms.mobility;
            } else if (screen != noSquare) {
                terms.score += xRayTerm(slider, screen, seen);
                break;
            } else if (piece == Piece::Pawn || piece == Piece::King) {
                break;
            } else {
                screen = seen;
            }
        }
    }
    return terms;
}

double PieceTerms::xRayTerm(Piece slider, Square screen, Square target) {
    const bool isWorthTaking = position.board[target] > slider || agress2[target] == 0;
    if (position.color[target] != c2 || !isWorthTaking)
        return 0;
    if (position.color[screen] == c1)
        return crossArrow;
    if (agress2[screen] == 0 || agress1[screen] > xlat[position.board[screen]] + 1)
        ++pinned[c2];
    return pinnedVal;
}

double PieceTerms::kingTerm(Square square) const {
    double term = tables.kingMvt[square] + kingShelterTerm(square);
    if (position.roquer[c1])
        term += weights.castle_K;
    else if (position.kingHasMoved(c1))
        term += weights.moveAcross_K;
    term += kingFileTerm(fileOf(square));
    if (const int file = secondKingFile[fileOf(square)]; file != noFile)
        term += kingFileTerm(file);
    return term;
}

double PieceTerms::kingFileTerm(int file) const {
    return (pawc1[file] == 0 ? weights.semiOpen_king : 0) +
           (pawc2[file] == 0 ? weights.semiOpen_kingOther : 0);
}

double PieceTerms::kingShelterTerm(Square square) const {
    const bool matters = weights.safe_King > 0 && (enemyIsDeveloped || weights.working > 0);
    return matters ? openLinesTerm(square) + neighbourhoodTerm(square) : 0;
}

/// The squares from which an enemy piece could give check next move.
double PieceTerms::openLinesTerm(Square king) const {
    double term = 0;
    int threats = 0;
    const auto scan = [&](Piece along, Attack attackers) {
        position.forEachAttacked(along, c1, king, [&](Square square) {
            if ((agress2[square] & attackers) == 0 || position.color[square] == c2)
                return;
            if (agress1[square] == 0 || attackerCount(agress2[square]) > 1)
                ++threats;
            else
                term += heldLine;
        });
    };
    const PerPiece<int>& enemyHas = position.withPiece[c2];
    if (enemyHas[Piece::Bishop] > 0 || enemyHas[Piece::Queen] > 0)
        scan(Piece::Bishop, xltBQ);
    if (enemyHas[Piece::Rook] > 0 || enemyHas[Piece::Queen] > 0)
        scan(Piece::Rook, xltRQ);
    if (enemyHas[Piece::Knight] > 0)
        scan(Piece::Knight, xltNN);
    return term + weights.safe_King * byCount(menaceKing, threats) / 16;
}

/// The squares next to the king: it wants a pawn there, and none where the enemy is stronger.
double PieceTerms::neighbourhoodTerm(Square king) const {
    double term = 0;
    bool isCovered = false;
    int weakSquares = 0;
    position.forEachAttacked(Piece::King, c1, king, [&](Square square) {
        isCovered = isCovered || position.board[square] == Piece::Pawn;
        if (agress2[square] <= agress1[square])
            return;
        ++weakSquares;
        const bool bySupportedQueen = (agress2[square] & xltQ) != 0 && agress2[square] > xltQ + 1;
        if (bySupportedQueen && agress1[square] < xltQ)
            term -= 4 * weights.safe_King;
    });
    if (!isCovered)
        term -= weights.safe_King;
    if (weakSquares > 1)
        term -= weights.safe_King;
    return term;
}

double PieceTerms::hungPieceTerm(Square square) {
    const Attack own = minorsAlike(agress1[square]);
    const Attack enemy = minorsAlike(agress2[square]);
    if (enemy == 0)
        return 0;

    const Piece piece = position.board[square];
    // More than this is a cheaper attacker, or an equal one with help.
    const Attack oneEqual = minorsAlike(xlat[piece]) + 1;
    if (own == 0 || enemy > oneEqual) {
        pinned[c1] += piece != Piece::King && hasNoSafeSquare(square) ? 2 : 1;
        return pinned_p;
    }
    const bool isAtRisk = piece == Piece::Pawn ? own < enemy : enemy == oneEqual || !byPawn(own);
    return isAtRisk ? agress_across : 0;
}

bool PieceTerms::hasNoSafeSquare(Square square) const {
    const Piece piece = position.board[square];
    bool isSafe = piece == Piece::Pawn && pawnHasSafePush(square);
    position.forEachAttacked(piece, c1, square, [&](Square to) {
        const bool canGo =
            piece == Piece::Pawn ? position.color[to] == c2 : position.color[to] != c1;
        isSafe = isSafe || (canGo && (agress2[to] == 0 || piece <= position.board[to]));
    });
    return !isSafe;
}

bool PieceTerms::pawnHasSafePush(Square square) const {
    for (const Square to : pawnPushes(c1, square)) {
        if (!position.isEmpty(to))
            break;
        if (agress1[to] >= agress2[to])
            return true;
        if (byPawn(agress2[to]))
            break;  // a double step would be taken en passant
    }
    return false;
}

}  // namespace varnholt::chess
