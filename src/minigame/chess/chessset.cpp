/*
 * Draws the pieces and marks of the chess board from one picture sheet, and the frame around it
 * from plain rectangles. Pieces, spots and square tints all go through one helper, which differs
 * only in frame, size and tint.
 */
#include "minigame/chess/chessset.h"

#include "core/constants.h"
#include "platform/display/display.h"

namespace varnholt::chess {
namespace {

// The sheet has two rows of seven frames, counted from 1: White's pieces are 1 to 6 and the spot
// is 7, Black's pieces are 8 to 13 and the plain square is 14.
constexpr Vec2 frameSize{180, 200};
constexpr int framesInRow = 7;
constexpr int targetFrame = 7;
constexpr int squareFrame = 14;
/// White's; Black's are a row further.
constexpr PerPiece<int> pieceFrames{{0, 6, 4, 3, 5, 2, 1}};

// Without a sheet the image is still added, with a null picture, so callers get a handle either
// way.
Handle<Image> addFromSheet(Group& parent, int frame, Vec2 centre, Vec2 size, Colour tint = {}) {
    const SheetPtr chessset =
        parent.display().library().sheet("minigame/images/chessset.png", framesInRow, 2);
    const auto image = parent.addImage(chessset ? chessset->frame(frame) : nullptr, centre, size);
    image->fill = tint;
    return image;
}

}  // namespace

Handle<Image> addPiece(Group& parent, Piece piece, Side side, Vec2 centre, double scale) {
    const int frame = pieceFrames[piece] + (side == Side::Black ? framesInRow : 0);
    return addFromSheet(parent, frame, centre, frameSize * scale);
}

Handle<Image> addTargetMark(Group& parent, Vec2 centre, Colour tint) {
    return addFromSheet(parent, targetFrame, centre, frameSize * 0.3, tint);
}

Handle<Image> addSquareMark(Group& parent, Vec2 centre, double side, Colour tint) {
    // One unit more on all four sides than the square itself.
    return addFromSheet(parent, squareFrame, centre, {side + 2, side + 2}, tint);
}

void addFrame(Group& parent, Vec2 size) {
    // The larger rectangle must come first: the second covers all but a rim 2 wide, and leaves a
    // dark margin of 10 around the content.
    parent.addRect({}, size + Vec2{24, 24}, _uiColour2);
    parent.addRect({}, size + Vec2{20, 20}, Colour::grey(0.2));
}

}  // namespace varnholt::chess
