#include "minigame/chess/rules/quorbin.h"

#include "minigame/chess/rules/notation.h"
#include "minigame/chess/rules/search.h"
#include "platform/random.h"

namespace varnholt::chess {
namespace {

/// Long enough for the screen to finish sliding the piece.
constexpr Millis boardDelay = 500ms;
constexpr Millis replyDelay = 1000ms;

constexpr int drawingRepetitions = 3;
constexpr int longestGame = 500;  // plies

/// The search always answers a position alike, so the first reply is drawn by lot.
constexpr std::array openingReplies{"a7a6", "b7b6", "c7c6", "c7c5", "d7d6", "d7d5", "e7e6",
                                    "e7e5", "f7f5", "g7g6", "h7h6", "b8c6", "g8f6"};

}  // namespace

std::string GameState::text() const {
    const std::string result = toMove == Side::Black ? "  1-0" : "  0-1";
    switch (kind) {
    case Kind::Checkmate:
        return "checkmate" + result;
    case Kind::Resign:
        return "resign" + result;
    case Kind::Draw:
        return "draw 1/2-1/2";
    case Kind::Stalemate:
        return "stalemate 1/2-1/2";
    case Kind::Check:
        break;
    }
    return "check";
}

Quorbin::Quorbin(Scheduler& scheduler, Random& random, ChessListener& listener)
    : random(random), listener(listener), scope(scheduler) {}

Quorbin::~Quorbin() = default;

void Quorbin::initGame() {
    initGame(Position());
    usesOpeningReplies = true;
}

void Quorbin::initGame(const Position& start, std::optional<double> searchTimeout) {
    stop();
    current = start;
    search = std::make_unique<Search>(current, searchTimeout.value_or(defaultSearchTimeout));
    fInGame = true;
    usesOpeningReplies = false;
    sendBoard();
}

void Quorbin::stop() {
    scope.cancelAll();
    fInGame = false;
}

bool Quorbin::playTurn(Square from, Square to, Piece promotion) {
    if (current.toMove != Side::White || !enterMove(from, to, promotion))
        return false;
    scope.after(replyDelay, [this] {
        listener.engineTurnBegins();
        quorbinToMove();
    });
    return true;
}

bool Quorbin::enterMove(Square from, Square to, Piece promotion) {
    if (!fInGame || !isOnBoard(from) || !isOnBoard(to))
        return false;
    std::string text = squareName(from) + squareName(to);
    if (current.board[from] == Piece::Pawn && relativeRank(current.toMove, to) == lastRank)
        text += letterOf(promotion, Side::Black);
    return playUserMove(text);
}

/// A mate by this move is only a check so far: the engine finds out on its turn.
bool Quorbin::playUserMove(std::string_view text) {
    const std::optional<TreeMove> move = findMove(current, text);
    if (!move)
        return false;
    current.playMove(*move);
    search->prepareEvaluation();
    sendBoardSoon();

    const bool isDrawn = !current.hasMatingMaterial();
    reportCheck();
    if (isDrawn)
        reportEnd(GameState::Kind::Draw);
    reportMove(*move, isInCheck() ? "+" : isDrawn ? "=" : "");
    return true;
}

void Quorbin::quorbinToMove() {
    if (!fInGame)
        return;
    if (usesOpeningReplies && current.nGameMoves() == 1) {
        playUserMove(openingReplies[random.between(0, std::ssize(openingReplies) - 1)]);
        return;
    }
    computerMove();
    sendBoardSoon();
}

void Quorbin::computerMove() {
    if (legalMoves(current).empty()) {
        reportEnd(isInCheck() ? GameState::Kind::Checkmate : GameState::Kind::Stalemate);
    } else if (countRepetitions(current) >= drawingRepetitions) {
        reportEnd(GameState::Kind::Draw);
    } else if (const std::optional<TreeMove> reply = search->deepenSearch()) {
        playReply(*reply);
    } else {
        listener.updateMoveList("resign", std::nullopt);
        reportEnd(GameState::Kind::Resign);
    }
}

// Only the board's own positions are counted: a repetition that the search merely looked at in
// a line ends no game, since the player need not play that line. The 500th ply is a draw, where
// the engine would otherwise stop replying and leave a game that neither goes on nor ends.
void Quorbin::playReply(const TreeMove& reply) {
    current.playMove(reply);
    const bool fCheck = isInCheck();
    const bool fMate = legalMoves(current).empty();
    const bool isRepeated = countRepetitions(current) >= drawingRepetitions;
    reportMove(reply, fMate && fCheck ? "#" : fCheck ? "+" : isRepeated ? "=" : "");
    reportCheck();
    if (fMate)
        reportEnd(fCheck ? GameState::Kind::Checkmate : GameState::Kind::Stalemate);
    else if (isRepeated || !current.hasMatingMaterial() || current.nGameMoves() >= longestGame)
        reportEnd(GameState::Kind::Draw);
}

bool Quorbin::isInCheck() const {
    return isKingAttacked(current, current.toMove);
}

void Quorbin::reportMove(const TreeMove& move, std::string_view mark) {
    listener.updateMoveList(moveListText(current, move, mark), Step{move.f, move.t});
}

void Quorbin::reportCheck() {
    if (isKingAttacked(current, Side::White))
        listener.updateGameState({GameState::Kind::Check, current.toMove});
}

void Quorbin::reportEnd(GameState::Kind kind) {
    fInGame = false;
    listener.updateGameState({kind, current.toMove});
}

void Quorbin::sendBoard() {
    listener.drawPieces(boardText(current));
}

void Quorbin::sendBoardSoon() {
    scope.after(boardDelay, [this] { sendBoard(); });
}

}  // namespace varnholt::chess
