/*
 * Draws a panel with the list of moves and, at either end of it, a strip for the pieces that each
 * side lacks. The constructor lays these out and locks the list until `allowScrolling`. `addMove`
 * must be called once for each move, in order, because it tells the side and the line from a
 * running count alone.
 */
#include "minigame/chess/sidepanel.h"

#include "minigame/chess/chessset.h"
#include "platform/display/scrollview.h"
#include "utils/ui/look.h"

namespace varnholt::chess {
namespace {

constexpr double panelWidth = 200;
constexpr double listWidth = 180;
/// The list and the two strips are faint, so that the panel's grey shows light and dark alike.
constexpr Colour faintColour = Colour::grey(0.25, 0.25);
constexpr int piecesInRow = 8;

}  // namespace

// The first mark that matches decides, so the gravest comes first: a capture that mates is red,
// not yellow.
Colour moveColourOf(const std::string& moveText, Side side) {
    const auto has = [&](char mark) { return moveText.find(mark) != std::string::npos; };
    if (has('#'))
        return {1, 0, 0};
    if (has('+'))
        return {0.8, 0.4, 0};
    if (has('x'))
        return {0.8, 0.8, 0.2};
    return Colour::grey(side == Side::White ? 0.9 : 0.2);
}

SidePanel::SidePanel(Display& display, const ui::Kit& kit, double height)
    : Group(display), kit(kit) {
    addFrame(*this, {panelWidth, height});
    addRect({}, {panelWidth, height}, Colour::grey(0.4));

    // The 145 leaves room for two strips of 55, gaps of 7.5 beside the list and margins of 10 at
    // the panel's ends.
    const double listHeight = height - 145;
    movesScrollView = add<ScrollView>(
        ScrollOptions{.frame = {-listWidth / 2, -listHeight / 2, listWidth, listHeight},
                      .background = faintColour});
    movesScrollView->isLocked = true;

    for (const Side side : bothSides) {
        const double stripY = (listHeight / 2 + 35) * (side == Side::White ? 1 : -1);
        addRect({0, stripY}, {listWidth, 55}, faintColour);
        missingPieces[side] = addGroup({-listWidth / 2, stripY});
    }
}

void SidePanel::addMove(const std::string& text) {
    // Counts single moves from 0, so moves 0 and 1 share the line at 20, and move 2 opens the next
    // at 45.
    const bool isWhite = moveCount % 2 == 0;
    const int line = moveCount / 2;
    const double lineY = 20 + 25 * line;
    ++moveCount;
    // Each shrinks to its share of the line; White's also holds the move's number.
    kit.addLabel(*movesScrollView->content(), {isWhite ? 5 : listWidth - 5, lineY}, text, 16,
                 moveColourOf(text, isWhite ? Side::White : Side::Black),
                 {.width = isWhite ? 98.0 : 72.0, .align = isWhite ? Align::Left : Align::Right});
    // Must come before the scrolling, whose target depends on the new content size.
    movesScrollView->setContentSize({listWidth, lineY + 15});
    movesScrollView->scrollTo(movesScrollView->maxOffset(), 200ms);
}

void SidePanel::showMissingPieces(const ScreenBoard& board) {
    for (const Side side : bothSides) {
        const std::vector<Piece> missing = board.missingPieces(side);
        // More than eight pieces need a second row; starting at -11 puts the rows at -11 and 13,
        // about the strip's middle.
        const double top = missing.size() > piecesInRow ? -11 : 0;
        missingPieces[side]->clear();
        for (int i = 0; i < std::ssize(missing); ++i) {
            const int row = i / piecesInRow;
            addPiece(*missingPieces[side], missing[i], side,
                     {14 + 21.8 * (i % piecesInRow), top + 24 * row}, 0.11);
        }
    }
}

void SidePanel::allowScrolling() {
    movesScrollView->isLocked = false;
}

}  // namespace varnholt::chess
