#pragma once

#include "minigame/chess/boardview.h"
#include "minigame/chess/rules/quorbin.h"
#include "minigame/chess/sidepanel.h"
#include "minigame/gameoverpanel.h"
#include "utils/ui/overlay.h"

namespace varnholt::chess {

/// The overlay in which the player has White against the engine. Nothing of a game is kept.
class ChessScreen : public Overlay, private ChessListener {
public:
    /// The first game starts from `firstPosition`, when there is one.
    explicit ChessScreen(GameContext& game, const std::optional<Position>& firstPosition = {});

private:
    void onExit() override;

    void drawPieces(const BoardText& board) override;
    void updateMoveList(const std::string& moveText, std::optional<Step> step) override;
    void updateGameState(const GameState& state) override;
    void engineTurnBegins() override;

    /// An empty board and side panel, with nothing left of the last game.
    void resetScreen();
    void tapSquare(Square square);
    /// Nothing is selected unless the player may move, and `square` holds a White piece.
    void select(std::optional<Square> square);
    void playMove(Step step, Piece promotion = Piece::Queen);

    /// As the window was at the opening.
    const Screen screen = kit.screen();
    /// From the bottom; the origin of each is the middle of the screen.
    Handle<Group> table = view->addGroup(screen.centre());
    Handle<Group> banners = view->addGroup(screen.centre());
    Handle<Group> dialogs = view->addGroup(screen.centre());
    Handle<BoardView> boardView;
    Handle<SidePanel> sidePanel;
    Handle<Group> promotionDialog;
    Handle<GameOverPanel> gameOver;

    ScreenBoard screenBoard;
    std::optional<Square> selected;
    /// From the player's move until the next board is drawn.
    bool awaitsBoard = false;
    /// From the player's move until the engine's turn.
    bool playerMove = false;
    /// No board is drawn while the player's own piece slides.
    Task playerSlide;
    Quorbin engine;
};

}  // namespace varnholt::chess
