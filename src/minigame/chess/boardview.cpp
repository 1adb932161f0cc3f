/*
 * Shows a chess position in stacked layers and animates the moves on it. The constructor draws the
 * squares once and ties their taps to the callback; pieces and marks have layers of their own,
 * which are cleared and filled again without touching the board. `drawPieces` sets up one sprite
 * per occupied square, and `slide` then moves these sprites and keeps their table in step, until
 * the next `drawPieces` replaces them all.
 */
#include "minigame/chess/boardview.h"

#include "core/numbers.h"
#include "minigame/chess/chessset.h"
#include "minigame/chess/rules/notation.h"
#include "utils/ui/panels.h"

namespace varnholt::chess {
namespace {

constexpr Colour lightSquare = Colour::grey(0.8);
constexpr Colour darkSquare = Colour::grey(0.4);
constexpr Colour labelColour{0.6, 0.6, 0.8};
constexpr Colour selectionTint{0.2, 0.4, 0.8};
constexpr Colour captureTint{0.8, 0, 0};
constexpr Colour attackedTint{0.8, 0.4, 0};
constexpr Colour checkTint{0.6, 0, 0};
constexpr Colour lastMoveTint{0, 0.6, 0};

}  // namespace

BoardView::BoardView(Display& display, const ui::Kit& kit, double squareSize,
                     const std::function<void(Square)>& onSquareTapped)
    : Group(display), squareSize(squareSize) {
    drawBoard(kit, onSquareTapped);
}

void BoardView::drawBoard(const ui::Kit& kit, const std::function<void(Square)>& onSquareTapped) {
    const Vec2 size{squareSize, squareSize};
    // Goes in first, so that the squares lie on top of it.
    addFrame(*squareLayer, size * 8);
    for (Square square = 0; square < squareCount; ++square) {
        const bool isLight = (gridX(square) + gridY(square)) % 2 == 0;
        const auto tile =
            squareLayer->addRect(centreOf(square), size, isLight ? lightSquare : darkSquare);
        ui::whenTapped(*tile, [onSquareTapped, square] { onSquareTapped(square); });
    }

    // From a square's centre almost to its corner: {24, 21} for squares of 60. Ranks are labelled
    // at the minus end of the first file's squares, files at the plus end of the first rank's.
    const Vec2 toCorner = size * 0.5 - Vec2{6, 9};
    for (int line = 0; line < 8; ++line) {
        const Square ofRank = squareAt(line, 0);
        const Square ofFile = squareAt(0, line);
        kit.addLabel(*squareLayer, centreOf(ofRank) - toCorner, squareName(ofRank).substr(1), 12,
                     labelColour);
        kit.addLabel(*squareLayer, centreOf(ofFile) + toCorner, squareName(ofFile).substr(0, 1), 12,
                     labelColour);
    }
}

// Grid numbers 1 to 8 become -3.5 to 3.5 squares from the middle: with squares of 60, column 1 is
// centred at -210.
Vec2 BoardView::centreOf(Square square) const {
    return Vec2{gridX(square) - 4.5, gridY(square) - 4.5} * squareSize;
}

Handle<Image> BoardView::addMark(Group& layer, Square square, Colour tint) const {
    return addSquareMark(layer, centreOf(square), squareSize, tint);
}

void BoardView::drawPieces(const ScreenBoard& board) {
    pieceLayer->clear();
    for (Square square = 0; square < squareCount; ++square)
        if (board.pieceAt(square) != Piece::Empty)
            sprites[square] = addPiece(*pieceLayer, board.pieceAt(square), board.colorAt(square),
                                       centreOf(square), squareSize / 200);

    attackLayer->clear();
    for (const AttackMark& attacked : board.attackedPieces()) {
        const auto tint =
            addMark(*attackLayer, attacked.square, attacked.isKing ? checkTint : attackedTint);
        // Only a new attack fades in. The others are drawn at full strength at once, so they don't
        // blink at a redraw.
        if (attacked.isNew) {
            tint->alpha = 0;
            tint->to({.time = 1s, .alpha = 1});
        }
    }
}

void BoardView::showSelection(Square selected, const std::vector<Target>& targets) {
    clearSelection();
    addMark(*selectionLayer, selected, selectionTint);
    for (const Target& target : targets) {
        // The pieces lie above this layer and would cover a spot, so a capture tints the whole
        // square.
        if (target.isCapture)
            addMark(*selectionLayer, target.square, captureTint);
        else
            addTargetMark(*selectionLayer, centreOf(target.square), selectionTint);
    }
}

// Relies on `sprites` from the last `drawPieces`. With no sprite on `step.from` nothing moves, and
// the returned task is an empty one.
Task BoardView::slide(Step step) {
    const Handle<Image> sprite = std::exchange(sprites[step.from], {});
    if (!sprite)
        return {};
    const Vec2 end = centreOf(step.to);
    // 2 ms per unit of distance, within limits: with squares of 60, one square would take 120 and
    // gets 150, three take 360, and five would take 600 and get 400.
    const Millis time{mclamp(2 * (end - sprite->position()).length(), 150, 400)};
    // Enters the sprite at its new square and takes out the one that stood there. That one starts
    // to shrink 50 ms before the arrival; the minimum of 150 above keeps this delay positive.
    if (const Handle<Image> captured = std::exchange(sprites[step.to], sprite))
        captured->to({.time = 100ms, .delay = time - 50ms, .scale = 0.001, .alpha = 0});
    // Otherwise it could pass beneath pieces that were added later.
    sprite->toFront();
    return sprite->to({.time = time, .x = end.x, .y = end.y});
}

void BoardView::markLastMove(Step step) {
    lastMoveLayer->clear();
    // Both marks share a group, so one motion fades and removes them together, while the square
    // that was left stays the fainter one.
    const auto marks = lastMoveLayer->addGroup();
    addMark(*marks, step.from, lastMoveTint)->alpha = 0.5;
    addMark(*marks, step.to, lastMoveTint);
    marks->to({.time = 10s, .alpha = 0, .removeAtEnd = true});
}

}  // namespace varnholt::chess
