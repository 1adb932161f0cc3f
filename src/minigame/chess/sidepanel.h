#pragma once

#include "minigame/chess/rules/screenboard.h"
#include "utils/ui/kit.h"

namespace varnholt::chess {

/// A move's colour in the list: a capture, a check and a mate stand out, the last of them first.
Colour moveColourOf(const std::string& moveText, Side side);

/// The move list, between the pieces that Black and White have lost. Its origin is its middle.
class SidePanel : public Group {
public:
    SidePanel(Display& display, const ui::Kit& kit, double height);

    /// White's and Black's in turn. The list follows its end.
    void addMove(const std::string& text);
    void showMissingPieces(const ScreenBoard& board);
    /// The player may scroll the list once the game is over.
    void allowScrolling();

private:
    const ui::Kit& kit;
    Handle<ScrollView> movesScrollView;
    PerSide<Handle<Group>> missingPieces;
    int moveCount = 0;
};

}  // namespace varnholt::chess
