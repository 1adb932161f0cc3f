#include "minigame/chess/chessscreen.h"

#include "core/console.h"
#include "minigame/chess/notices.h"
#include "platform/services/services.h"
#include "utils/ui/look.h"
#include "utils/ui/panels.h"

#include <algorithm>

namespace varnholt::chess {
namespace {

constexpr Millis panelFadeTime = 500ms;
/// The close cross, from the window's top right corner, and its side.
constexpr double crossInset = 30;
constexpr double crossSide = 50;
/// What stays between the side panel and the cross.
constexpr double crossClearance = 5;
/// Time to look at the final position.
constexpr Millis panelDelay = 5s;

}  // namespace

ChessScreen::ChessScreen(GameContext& game, const std::optional<Position>& firstPosition)
    : Overlay(game, "minigame.chess"),
      engine(game.services.scheduler, game.services.random, *this) {
    ui::addCloseCross(
        kit, *view, {screen._originX + screen._w - crossInset, screen._originY + crossInset},
        [this] { gameOver->show(panelFadeTime); }, crossSide, ui::white);

    const auto playAgain = [this] {
        resetScreen();
        engine.initGame();
    };
    gameOver = view->add<GameOverPanel>(
        kit,
        GameOverOptions{.onPlay = playAgain, .onClose = [this] { close(result::EndMiniGame{}); }});
    kit.addLabel(*gameOver, {}, kit.translate("play again?"), 18, _uiColour3, {.width = 460});

    resetScreen();
    if (firstPosition)
        engine.initGame(*firstPosition);
    else
        engine.initGame();
    addBanner(kit, *banners, kit.translate("your move..."), BannerStyle::Invitation);
}

void ChessScreen::onExit() {
    engine.stop();
}

void ChessScreen::resetScreen() {
    for (const auto& layer : {table, banners, dialogs})
        layer->clear();
    screenBoard = {};
    selected.reset();

    // The board fills the height, until that leaves no room for the side panel and the cross.
    const double widthShare = screen._w / contentWidth;
    const double squareSize = std::min(60 * screen._h / contentHeight, 72 * widthShare);
    boardView = table->add<BoardView>(kit, squareSize, [this](Square at) { tapSquare(at); });
    boardView->x = -1.5 * squareSize;
    sidePanel = table->add<SidePanel>(kit, 8 * squareSize);
    // 180 right of the board's last column, unless the panel would reach under the cross, as on
    // a window of 16:10, whose board is tall and narrow: then as far as stays clear of it.
    const double lastColumn = boardView->x + 3.5 * squareSize;
    const Box panel = sidePanel->localBounds().value_or(Box{});
    const Vec2 crossCorner = Vec2{screen._w, -screen._h} * 0.5 +
                             Vec2{-crossInset - crossSide / 2, crossInset + crossSide / 2};
    const double offset = 180 * widthShare;
    const bool isBelowCross = -panel.height / 2 >= crossCorner.y + crossClearance;
    sidePanel->x = lastColumn + (isBelowCross ? offset
                                              : std::min(offset, crossCorner.x - crossClearance -
                                                                     panel.width / 2 - lastColumn));
}

void ChessScreen::tapSquare(Square square) {
    const bool isTarget =
        selected && std::ranges::count(screenBoard.targets(*selected), square, &Target::square) > 0;
    if (!isTarget) {
        select(selected == square ? std::nullopt : std::optional(square));
        return;
    }
    const Step step{*selected, square};
    select({});
    if (screenBoard.isPromotion(step))
        promotionDialog =
            addPromotionDialog(kit, *dialogs, [this, step](Piece piece) { playMove(step, piece); });
    else
        playMove(step);
}

void ChessScreen::select(std::optional<Square> square) {
    const bool isInputOpen = engine.inGame() && !awaitsBoard && !promotionDialog;
    if (square && isInputOpen && screenBoard.colorAt(*square) == Side::White) {
        selected = square;
        boardView->showSelection(*square, screenBoard.targets(*square));
    } else {
        selected.reset();
        boardView->clearSelection();
    }
}

/// Refused while Black is to move, or when the reply has made it illegal.
void ChessScreen::playMove(Step step, Piece promotion) {
    playerMove = true;
    awaitsBoard = engine.playTurn(step.from, step.to, promotion);
    if (!awaitsBoard)
        game.console.print("invalid move");
}

void ChessScreen::engineTurnBegins() {
    select({});
    playerMove = false;
}

void ChessScreen::drawPieces(const BoardText& board) {
    if (playerSlide.isRunning())
        return;
    screenBoard.setBoard(board);
    boardView->drawPieces(screenBoard);
    sidePanel->showMissingPieces(screenBoard);
    awaitsBoard = false;
    // A piece that was picked while the reply slid has other targets now.
    select(selected);
}

void ChessScreen::updateMoveList(const std::string& moveText, std::optional<Step> step) {
    sidePanel->addMove(moveText);
    if (!step)
        return;
    for (const Step slide : screenBoard.slides(*step)) {
        const Task motion = boardView->slide(slide);
        if (playerMove)
            playerSlide = motion;
    }
    if (!playerMove)
        boardView->markLastMove(*step);
    screenBoard.noteMove(*step);
}

/// A banner lies over the one before it, which fades as it would have.
void ChessScreen::updateGameState(const GameState& state) {
    if (!state.endsGame()) {
        addBanner(kit, *banners, kit.translate("check"), BannerStyle::Warning);
        return;
    }
    dialogs->clear();
    addBanner(kit, *banners, state.text(), BannerStyle::Verdict);
    sidePanel->allowScrolling();
    boardView->scope().after(panelDelay, [this] { gameOver->show(panelFadeTime); });
}

}  // namespace varnholt::chess
