#pragma once

#include "minigame/chess/rules/notation.h"
#include "minigame/chess/rules/quorbin.h"
#include "minigame/chess/rules/screenboard.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace varnholt::chess {

/// The engine with a stand-in for its screen, which writes down what it is told.
struct Table final : ChessListener {
    Table() { engine.initGame(); }
    explicit Table(std::string_view fen) { engine.initGame(Position(fen)); }

    void drawPieces(const BoardText& board) override {
        screen.setBoard(board);
        ++boardsDrawn;
    }
    void updateMoveList(const std::string& moveText, std::optional<Step> step) override {
        heard.push_back(moveText);
        lastStep = step;
        if (step)
            screen.noteMove(*step);
    }
    void updateGameState(const GameState& state) override {
        heard.push_back(state.text());
        lastState = state;
    }
    void engineTurnBegins() override { ++engineTurns; }

    /// Enters moves of both sides, such as "e2e4 e7e5", and waits for each board.
    void enter(const std::string& moves) {
        std::istringstream list(moves);
        for (std::string move; list >> move;) {
            const Piece promotion = move.size() > 4 ? pieceOfLetter(move[4]) : Piece::Queen;
            ASSERT_TRUE(engine.enterMove(squareNamed(move.substr(0, 2)),
                                         squareNamed(move.substr(2, 2)), promotion))
                << move;
            clock.advanceFrames(600ms);
        }
    }

    /// What the engine says on its turn.
    std::vector<std::string> reply() {
        heard.clear();
        engine.quorbinToMove();
        clock.advanceFrames(600ms);
        return std::exchange(heard, {});
    }

    ScreenBoard screen;
    std::vector<std::string> heard;
    std::optional<Step> lastStep;
    std::optional<GameState> lastState;
    int boardsDrawn = 0;
    int engineTurns = 0;

    Scheduler clock;
    Random random;
    Quorbin engine{clock, random, *this};
};

}  // namespace varnholt::chess
