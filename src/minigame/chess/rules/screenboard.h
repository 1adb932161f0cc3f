#pragma once

#include "minigame/chess/rules/pieces.h"

#include <vector>

namespace varnholt::chess {

/// A square's column on the screen, from 1 (file a) to 8.
constexpr int gridX(Square square) {
    return fileOf(square) + 1;
}
/// A square's row on the screen, from 1 (rank 8, at the top) to 8.
constexpr int gridY(Square square) {
    return 8 - rankOf(square);
}

struct Target {
    Square square;
    bool isCapture;
};

/// A White piece that Black attacks.
struct AttackMark {
    Square square;
    bool isKing;
    /// It was not attacked on the board before, so its tint fades in.
    bool isNew;
};

/// The position as the screen last drew it, which lags behind the engine's while pieces slide, and
/// what the player can do in it. Make a fresh one for each game.
class ScreenBoard {
public:
    ScreenBoard() { colors.fill(Side::Hollow); }

    /// To be called with every board that is drawn.
    void setBoard(const BoardText& board);
    /// To be called with every move that the engine reports, of either side. A refused move is
    /// never reported, so it costs no right to castle or to take en passant.
    void noteMove(Step step);

    Piece pieceAt(Square square) const { return pieces[square]; }
    Side colorAt(Square square) const { return colors[square]; }

    /// Where the White piece on `from` may go; nowhere for any other square.
    std::vector<Target> targets(Square from) const;
    /// Whether the player must first be asked what to promote to.
    bool isPromotion(Step step) const;
    /// What slides when a reported move is shown: its piece, and in a castling the rook after it.
    std::vector<Step> slides(Step step) const;

    const std::vector<AttackMark>& attackedPieces() const { return marks; }
    bool inCheck() const;
    /// What `side` lacks of a full set, in the order king, queen, rooks, bishops, knights, pawns.
    std::vector<Piece> missingPieces(Side side) const;

private:
    void markAttackedPieces();
    PerSquare<bool> blackAttacks() const;
    void addPawnTargets(Square from, std::vector<Target>& found) const;
    void addPieceTargets(Square from, std::vector<Target>& found) const;
    void addCastlingTargets(std::vector<Target>& found) const;
    bool leavesKingSafe(Square from, Target target) const;
    bool isSquareFree(Square square) const;
    void clear(Square square);

    PerSquare<Piece> pieces{};
    PerSquare<Side> colors;
    Square whiteKing = kingPawn[Side::White];
    PerSquare<bool> attackedSquares{};
    std::vector<AttackMark> marks;

    bool kingHasMoved = false;
    bool queenRookIsValid = true;
    bool kingRookIsValid = true;
    /// Where a Black pawn has just arrived with a double step.
    Square enPassantPawn = noSquare;
};

}  // namespace varnholt::chess
