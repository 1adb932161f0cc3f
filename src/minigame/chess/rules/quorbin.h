#pragma once

#include "minigame/chess/rules/position.h"
#include "platform/time/scope.h"

#include <memory>
#include <optional>
#include <string>

namespace varnholt {
class Random;
}

namespace varnholt::chess {

class Search;

/// What the banner announces.
struct GameState {
    enum class Kind { Check, Checkmate, Resign, Draw, Stalemate };
    Kind kind;
    Side toMove;

    /// All but `Check`.
    bool endsGame() const { return kind != Kind::Check; }
    /// "check", "checkmate  1-0", "draw 1/2-1/2" and so on, in English.
    std::string text() const;
};

/// The screen's side of a game. The engine calls it from inside its own operations and timers, so
/// a handler must not start a new game or destroy the engine.
class ChessListener {
public:
    /// The position to show: at once in a new game, and half a second after each turn.
    virtual void drawPieces(const BoardText& board) = 0;
    /// A move has been played; for a castling `step` is the king's. "resign" comes without one.
    virtual void updateMoveList(const std::string& moveText, std::optional<Step> step) = 0;
    /// White is in check, or the game is over; a reply that mates gives both, in this order.
    virtual void updateGameState(const GameState& state) = 0;
    /// The pause after `playTurn` is over: the next move to be reported is the engine's.
    virtual void engineTurnBegins() = 0;

protected:
    ~ChessListener() = default;
};

/// The chess engine, and the referee of one game at a time. It owns every timer of the game: none
/// outlives `initGame`, `stop` or the engine.
class Quorbin {
public:
    /// No game runs, and the listener hears nothing, until `initGame`.
    Quorbin(Scheduler& scheduler, Random& random, ChessListener& listener);
    ~Quorbin();

    /// Starts a new game, with White to move.
    void initGame();
    /// Starts from any position, without the fixed first replies. `searchTimeout` is in seconds.
    void initGame(const Position& start, std::optional<double> searchTimeout = std::nullopt);
    /// Abandons the game without a word.
    void stop();

    /// The player's whole turn: `enterMove` and, if that is accepted, `quorbinToMove` a second
    /// later.
    bool playTurn(Square from, Square to, Piece promotion = Piece::Queen);

    /// Plays and reports a move of the side to move; `promotion` counts only when a pawn promotes.
    /// A move that is illegal, or comes after the end, is refused and changes nothing.
    bool enterMove(Square from, Square to, Piece promotion = Piece::Queen);

    /// Plays and reports the engine's move for the side to move, or reports the end of the game.
    /// The search runs inside the call.
    void quorbinToMove();

    bool inGame() const { return fInGame; }
    const Position& position() const { return current; }

private:
    bool playUserMove(std::string_view text);
    void computerMove();
    void playReply(const TreeMove& reply);
    bool isInCheck() const;
    void reportMove(const TreeMove& move, std::string_view mark);
    void reportCheck();
    void reportEnd(GameState::Kind kind);
    void sendBoard();
    void sendBoardSoon();

    Random& random;
    ChessListener& listener;
    Position current;
    std::unique_ptr<Search> search;
    bool fInGame = false;
    bool usesOpeningReplies = false;
    Scope scope;
};

}  // namespace varnholt::chess
