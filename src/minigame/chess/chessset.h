#pragma once

#include "minigame/chess/rules/pieces.h"
#include "platform/display/group.h"

namespace varnholt::chess {

/// `scale` 1 is a picture of 180 by 200.
Handle<Image> addPiece(Group& parent, Piece piece, Side side, Vec2 centre, double scale);
/// The spot on a square that a piece can move to.
Handle<Image> addTargetMark(Group& parent, Vec2 centre, Colour tint);
/// Tints a whole square.
Handle<Image> addSquareMark(Group& parent, Vec2 centre, double side, Colour tint);

/// The border and dark margin around the board and the side panel; `size` is what lies inside.
void addFrame(Group& parent, Vec2 size);

}  // namespace varnholt::chess
