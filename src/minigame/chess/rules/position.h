#pragma once

#include "minigame/chess/rules/rays.h"

#include <span>
#include <string_view>
#include <vector>

namespace varnholt::chess {

/// One ply of the game or of the line being searched, with what it takes to undo it.
struct GameMove {
    MoveCode gamMv = 0;
    /// What stood on the target square.
    Piece piece = Piece::Empty;
    Side color = Side::Hollow;
    double fromScore = 0;
    double toScore = 0;
    Square indenSqr = noSquare;
};

/// The board and all that is kept in step with it, so that the search recounts nothing.
/// The fields are there to be read; moves change them.
struct Position {
    /// The start of a game.
    Position();
    /// From Forsyth-Edwards notation; the two counters may be left out.
    /// Throws std::invalid_argument for a text that is no playable position.
    explicit Position(std::string_view fen);

    /// Plays a generated move, and returns an estimate of its positional gain.
    double makeMove(const TreeMove& move);
    /// Takes back the last move. A piece that it took comes back at the end of its side's list.
    void unmakeMove(const TreeMove& move);
    /// Makes a move of the game itself: `makeMove`, and the game's counters.
    void playMove(const TreeMove& move);

    void countPieces();

    int nGameMoves() const { return static_cast<int>(movesList.size()); }
    bool isEmpty(Square square) const { return board[square] == Piece::Empty; }
    bool holds(Square square, Side side, Piece piece) const {
        return board[square] == piece && color[square] == side;
    }
    Square kingSquare(Side side) const { return pieceMap[side][0]; }
    bool kingHasMoved(Side side) const { return nMvtOnBoard[kingPawn[side]] != 0; }
    bool hasBareKing(Side side) const { return matrl[side] == kingVal; }
    /// The squares of a side's pieces, the king first.
    std::span<const Square> pieces(Side side) const {
        return {pieceMap[side].data(), static_cast<std::size_t>(piecesCount[side] + 1)};
    }
    bool hasPawnBeside(Side side, int file) const {
        return (file > 0 && pawnMap[side][file - 1] > 0) ||
               (file < 7 && pawnMap[side][file + 1] > 0);
    }
    /// False with bare kings and at most one knight or bishop between them.
    bool hasMatingMaterial() const;

    /// Visits what `side`'s `piece` would attack from `from`: each ray up to and including the
    /// first piece on it, of either colour.
    template <class Visit>
    void forEachAttacked(Piece piece, Side side, Square from, Visit visit) const {
        for (const Ray& ray : attackRays(piece, side, from)) {
            for (const Square square : ray) {
                visit(square);
                if (!isEmpty(square))
                    break;
            }
        }
    }

    PerSquare<Piece> board{};
    PerSquare<Side> color{};
    Side toMove = Side::White;

    PerSide<std::array<Square, 16>> pieceMap;
    /// Pieces other than the king, and so the last index of `pieceMap` in use.
    PerSide<int> piecesCount;
    /// Where in `pieceMap` the piece on a square is listed.
    PerSquare<int> pieceIndex{};
    /// Pawns on each file.
    PerSide<std::array<int, 8>> pawnMap;
    /// All material, the king included, and the pawns' share of it.
    PerSide<int> matrl;
    PerSide<int> pmatrl;
    /// Pieces of each kind at the last `countPieces`, plus promotions since. Captures don't count.
    PerSide<PerPiece<int>> withPiece;

    /// Moves from and captures on each square. Castling needs 0 for both king and rook.
    PerSquare<int> nMvtOnBoard{};
    /// Whether the side has castled.
    PerSide<bool> roquer;
    /// The square that a pawn has just passed over.
    Square indenSqr = noSquare;
    /// Where the latest `makeMove` went.
    Square destSquare = noSquare;

    /// Each piece's term in the last full evaluation; it travels with the piece.
    PerSquare<double> scoreOnBoard{};

    std::vector<GameMove> movesList;
    /// The ply, counted from 1, of the game's last pawn move, capture or castling.
    int fiftyMoves = 1;
    /// The number of White's last move.
    int nMovesMade = 0;

private:
    void readPlacement(std::string_view placement);
    void readCastlingRights(std::string_view rights);
    void rebuildPieceLists();
    void put(Square square, Side side, Piece piece);
    void movePiece(Step step);
    void castle(Step king);
    void uncastle(Step king);
    void removeCaptured(Square square);
    void restoreCaptured(Square square);
    void countMaterial(Square square, int change);
    void replacePiece(Square square, Piece piece);
    double shiftPawnFile(Side side, int fromFile, int toFile);
};

}  // namespace varnholt::chess
