#pragma once

#include "minigame/chess/rules/screenboard.h"
#include "utils/ui/kit.h"

namespace varnholt::chess {

/// The squares, the pieces and all marks on them. Its origin is the middle of the board.
class BoardView : public Group {
public:
    BoardView(Display& display, const ui::Kit& kit, double squareSize,
              const std::function<void(Square)>& onSquareTapped);

    /// Draws the pieces afresh, with the tints of those under attack.
    void drawPieces(const ScreenBoard& board);
    void showSelection(Square selected, const std::vector<Target>& targets);
    void clearSelection() { selectionLayer->clear(); }
    /// Moves a piece, and shrinks away the one that it lands on. Gives the running motion.
    Task slide(Step step);
    void markLastMove(Step step);

private:
    void drawBoard(const ui::Kit& kit, const std::function<void(Square)>& onSquareTapped);
    Vec2 centreOf(Square square) const;
    Handle<Image> addMark(Group& layer, Square square, Colour tint) const;

    double squareSize;
    /// From the bottom.
    Handle<Group> squareLayer = addGroup();
    Handle<Group> lastMoveLayer = addGroup();
    Handle<Group> attackLayer = addGroup();
    Handle<Group> selectionLayer = addGroup();
    Handle<Group> pieceLayer = addGroup();
    PerSquare<Handle<Image>> sprites;
};

}  // namespace varnholt::chess
