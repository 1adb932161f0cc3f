/*
 * Plays and takes back moves on a board whose piece lists, material sums and pawn counts are
 * adjusted move by move. makeMove pushes what it will overwrite onto movesList; unmakeMove pops
 * that entry and undoes the changes, so the two must pair up, last move first. The helpers find
 * their piece through board, color and pieceIndex, which makes the order of the steps matter. En
 * passant is the exception: it recounts the whole board.
 */
#include "minigame/chess/rules/position.h"

namespace varnholt::chess {

double Position::makeMove(const TreeMove& move) {
    const Side side = toMove;
    const Square from = move.f;
    const Square to = move.t;
    const GameMove entry{move.code(),        board[to],        color[to],
                         scoreOnBoard[from], scoreOnBoard[to], indenSqr};
    movesList.push_back(entry);
    toMove = otherTroop(side);
    indenSqr = noSquare;
    destSquare = to;
    if (move.flags.castle) {
        castle({from, to});
        return 0;
    }

    const bool isPawn = board[from] == Piece::Pawn;
    double gain = 0;
    if (entry.piece != Piece::Empty) {
        // Must come before movePiece, which overwrites the color, kind and pieceIndex by which the
        // captured piece is found.
        removeCaptured(to);
        if (isPawn)
            gain += shiftPawnFile(side, fileOf(from), fileOf(to));
        gain += entry.toScore;
    }
    movePiece({from, to});
    scoreOnBoard[to] = entry.fromScore;
    ++nMvtOnBoard[from];

    if (isPawn && to - from == 2 * forward(side))
        indenSqr = from + forward(side);
    if (move.promotes()) {
        replacePiece(to, move.flags.promote);
        ++withPiece[side][move.flags.promote];
        gain -= entry.fromScore;
    }
    if (move.flags.enPassant) {
        // The target square was empty, so the capture branch above was skipped. A white pawn going
        // from e5 to d6 removes the pawn on d5, and the rebuild then corrects lists, material and
        // pawn files.
        put(to - forward(side), Side::Hollow, Piece::Empty);
        rebuildPieceLists();
    }
    return gain;
}

void Position::unmakeMove(const TreeMove& move) {
    const Side side = otherTroop(toMove);
    const Square from = move.f;
    const Square to = move.t;
    const GameMove entry = movesList.back();
    movesList.pop_back();
    toMove = side;
    indenSqr = entry.indenSqr;
    if (move.flags.castle) {
        uncastle({from, to});
        return;
    }

    // The promoted piece turns back into a pawn before it moves, so that the pawn test on `from`
    // below also holds for a capture that promoted.
    if (move.promotes()) {
        replacePiece(to, Piece::Pawn);
        --withPiece[side][move.flags.promote];
    }
    movePiece({to, from});
    scoreOnBoard[from] = entry.fromScore;
    scoreOnBoard[to] = entry.toScore;
    --nMvtOnBoard[from];

    if (entry.piece != Piece::Empty) {
        put(to, entry.color, entry.piece);
        restoreCaptured(to);
        if (board[from] == Piece::Pawn)
            shiftPawnFile(side, fileOf(to), fileOf(from));
    }
    if (move.flags.enPassant) {
        put(to - forward(side), otherTroop(side), Piece::Pawn);
        rebuildPieceLists();
    }
}

void Position::playMove(const TreeMove& move) {
    if (toMove == Side::White)
        ++nMovesMade;
    makeMove(move);
    if (board[move.t] == Piece::Pawn || move.flags.capture || move.flags.castle)
        fiftyMoves = nGameMoves();
}

void Position::countPieces() {
    withPiece = {};
    for (const Side side : bothSides) {
        for (const Square square : pieces(side))
            ++withPiece[side][board[square]];
    }
}

bool Position::hasMatingMaterial() const {
    const int material = matrl[Side::White] + matrl[Side::Black] - 2 * kingVal;
    return material != 0 && material != knightVal && material != bishopVal;
}

void Position::rebuildPieceLists() {
    pawnMap = {};
    matrl = {};
    pmatrl = {};
    piecesCount = {};
    for (Square square = 0; square < squareCount; ++square) {
        if (isEmpty(square))
            continue;
        const Side side = color[square];
        countMaterial(square, +1);
        // The king takes index 0 and the others follow from 1 in the order of their squares, so a
        // rebuild can reorder a list.
        pieceIndex[square] = board[square] == Piece::King ? 0 : ++piecesCount[side];
        pieceMap[side][pieceIndex[square]] = square;
    }
}

void Position::put(Square square, Side side, Piece piece) {
    board[square] = piece;
    color[square] = side;
}

// The piece keeps its index, so only the square in its list entry changes. A piece on the target
// must already be off its own list.
void Position::movePiece(Step step) {
    const Side side = color[step.from];
    put(step.to, side, board[step.from]);
    put(step.from, Side::Hollow, Piece::Empty);
    pieceIndex[step.to] = pieceIndex[step.from];
    pieceMap[side][pieceIndex[step.to]] = step.to;
}

void Position::castle(Step king) {
    const Step rook = castlingRookStep(king);
    roquer[color[king.from]] = true;
    for (const Step step : {king, rook}) {
        ++nMvtOnBoard[step.from];
        movePiece(step);
    }
}

void Position::uncastle(Step king) {
    const Step rook = castlingRookStep(king);
    roquer[color[king.to]] = false;
    for (const Step step : {king, rook}) {
        --nMvtOnBoard[step.from];
        movePiece({step.to, step.from});
    }
}

/// Strikes the piece off its side's list; the others keep their order.
void Position::removeCaptured(Square square) {
    const Side side = color[square];
    auto& list = pieceMap[side];
    --piecesCount[side];
    // Closes the gap. With five pieces and the third taken, the count is already 4, and entries 4
    // and 5 move to 3 and 4.
    for (int index = pieceIndex[square]; index <= piecesCount[side]; ++index) {
        list[index] = list[index + 1];
        pieceIndex[list[index]] = index;
    }
    countMaterial(square, -1);
    // A capture counts as a move on the square, so another rook arriving later on that corner does
    // not bring castling back.
    ++nMvtOnBoard[square];
}

void Position::restoreCaptured(Square square) {
    const Side side = color[square];
    pieceIndex[square] = ++piecesCount[side];
    pieceMap[side][pieceIndex[square]] = square;
    countMaterial(square, +1);
    --nMvtOnBoard[square];
}

/// Adds the piece on `square` to its side's counters (+1), or takes it off them (-1).
void Position::countMaterial(Square square, int change) {
    const Side side = color[square];
    matrl[side] += change * valueMap[board[square]];
    if (board[square] == Piece::Pawn) {
        pmatrl[side] += change * pawnVal;
        pawnMap[side][fileOf(square)] += change;
    }
}

void Position::replacePiece(Square square, Piece piece) {
    countMaterial(square, -1);
    board[square] = piece;
    countMaterial(square, +1);
}

/// Counts a capturing pawn on its new file. Returns what that does to the pawn structure: it is
/// good to undouble a pawn, and bad to double or isolate one.
double Position::shiftPawnFile(Side side, int fromFile, int toFile) {
    constexpr double structureChange = 15;
    auto& pawns = pawnMap[side];
    // Compares the two files after the move. From a file of 2 pawns to an empty one it is 1 - 1 -
    // 1 = -1, a pawn undoubled; from a file of 1 to another of 1 it is 2 - 0 - 1 = 1, a pawn
    // doubled.
    const int surplus = ++pawns[toFile] - --pawns[fromFile] - 1;
    if (surplus != 0)
        return surplus > 0 ? -structureChange : structureChange;
    // Looks at the file beyond the new one: going from file 4 to 3, that is file 2. The edge tests
    // come first and keep the index within 0 to 7.
    const bool isolated = toFile == 0 || toFile == 7 || pawns[2 * toFile - fromFile] == 0;
    return isolated ? -structureChange : 0;
}

}  // namespace varnholt::chess
