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
/// Time to look at the final position.
constexpr Millis panelDelay = 5s;

}  // namespace

ChessScreen::ChessScreen(GameContext& game, const std::optional<Position>& firstPosition)
    : Overlay(game, "minigame.chess"),
      engine(game.services.scheduler, game.services.random, *this) {
    ui::addCloseCross(
        kit, *view, {screen._originX + screen._w - 30, screen._originY + 30},
        [this] { gameOver->show(panelFadeTime); }, 50, ui::white);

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
    sidePanel->x = boardView->x + 3.5 * squareSize + 172 * widthShare;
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

void ChessScreen::updateGameState(const GameState& state) {
    banners->clear();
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
