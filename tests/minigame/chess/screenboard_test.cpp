/*
 * Checks the board that the chess screen keeps for itself against the rules. Table passes it the
 * boards and steps that the engine reports, and the tests ask it for targets, slides, attacked and
 * missing pieces. Some tests use positions with answers worked out by hand. The random games
 * compare White's targets with legalMoves before White moves, and a Witness replays the moves on a
 * second Position to confirm the end that the engine announces.
 */
#include "minigame/chess/rules/attacks.h"
#include "minigame/chess/rules/moves.h"
#include "minigame/chess/table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace varnholt::chess {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::string nameOf(Target target) {
    return (target.isCapture ? "x" : "") + squareName(target.square);
}

using Names = std::set<std::string>;

Names targetsOf(const Table& table, const char* from) {
    Names names;
    for (const Target target : table.screen.targets(squareNamed(from)))
        names.insert(nameOf(target));
    return names;
}

TEST(ScreenBoard, OffersOnlyWhatKeepsTheKingSafe) {
    // Black moves first in each row, so the targets are asked on White's turn. In the first, the
    // bishop on d2 is pinned from b4 and can just move along that diagonal. In the third, the rook
    // on b8 attacks b1, which the king does not cross, so castling to c1 stays, while the rook on
    // f8 rules out f1 and g1. In the last, the chance to take en passant has lapsed after one more
    // move by each side.
    const std::tuple<const char*, const char*, const char*, Names> rows[] = {
        {"7k/8/8/b7/8/8/3B4/4K3 b - -", "a5b4", "d2", {"c3", "xb4"}},
        {"r6k/8/8/8/8/8/3PPP2/4K3 b - -", "a8a1", "e1", {}},
        {"1r3r1k/8/8/8/8/8/3PP3/R3K2R b KQ -", "h8g8", "e1", {"c1", "d1"}},
        // En passant takes the pawn that gives check, and can uncover one along the rank.
        {"7k/3p4/8/4P3/4K3/8/8/8 b - -", "d7d5", "e5", {"xd6"}},
        {"7k/3p4/8/r3P2K/8/8/8/8 b - -", "d7d5", "e5", {"e6"}},
        {"7k/3p4/8/4P3/8/8/8/K7 b - -", "d7d5 a1b1 h8g8", "e5", {"e6"}}};
    for (const auto& [fen, moves, from, expected] : rows) {
        Table table(fen);
        table.enter(moves);
        EXPECT_EQ(targetsOf(table, from), expected) << fen;
    }
}

TEST(ScreenBoard, ARefusedMoveCostsNoRight) {
    Table table("3r3k/2p5/8/1P6/8/8/4PP2/4K2R b K -");
    // It is Black's turn, so the rook's move is refused and must not cost White the right to
    // castle: e1 still offers g1 below.
    EXPECT_FALSE(table.engine.playTurn(squareNamed("h1"), squareNamed("g1")));
    table.enter("h8g8");
    EXPECT_EQ(targetsOf(table, "e1"), (Names{"f1", "g1"}));
    EXPECT_THAT(table.screen.slides({4, 6}), ElementsAre(Step{4, 6}, Step{7, 5}));

    table.enter("e2e3 c7c5");
    // The rook on d8 covers d1. The refusal has to leave both en passant on c6 and castling
    // intact, and the last entries play them.
    EXPECT_FALSE(table.engine.playTurn(squareNamed("e1"), squareNamed("d1")));
    EXPECT_EQ(targetsOf(table, "b5"), (Names{"b6", "xc6"}));
    table.enter("b5c6 g8f8 e1g1");
}

TEST(ScreenBoard, MarksAttackedPiecesAndCountsMissingOnes) {
    Table table("r6k/8/8/8/8/7b/6P1/4KN2 b - -");
    const Square pawn = squareNamed("g2");
    // The bishop attacks g2 on both boards. The pawn's last flag is true at first and false after
    // a8a1, when the king, newly in check, has it.
    EXPECT_THAT(table.screen.attackedPieces(), ElementsAre(FieldsAre(pawn, false, true)));
    table.enter("a8a1");
    EXPECT_THAT(table.screen.attackedPieces(), ElementsAre(FieldsAre(squareNamed("e1"), true, true),
                                                           FieldsAre(pawn, false, false)));

    EXPECT_THAT(Table("4k3/8/8/8/8/8/PPPPPP2/QQ2KBNR b - -").screen.missingPieces(Side::White),
                ElementsAre(Piece::Rook, Piece::Bishop, Piece::Knight, Piece::Pawn, Piece::Pawn));
}

void expectTargetsAreTheLegalMoves(const Table& table, const MoveList& legal) {
    Names allowed;
    for (const TreeMove& move : legal) {
        // Promotions of one pawn on one square share a name and become a single entry, whatever
        // the piece chosen.
        allowed.insert(squareName(move.f) + nameOf({move.t, move.flags.capture}));
        EXPECT_EQ(table.screen.isPromotion({move.f, move.t}), move.promotes());
    }
    Names offered;
    for (Square from = 0; from < squareCount; ++from) {
        for (const Target target : table.screen.targets(from))
            offered.insert(squareName(from) + nameOf(target));
    }
    EXPECT_EQ(offered, allowed);
}

/// Follows a game on a board of its own.
struct Witness {
    void see(const Position& game) {
        while (position.nGameMoves() < game.nGameMoves()) {
            const Step step = stepOf(game.movesList[position.nGameMoves()].gamMv);
            const MoveList legal = legalMoves(position);
            // Promotions share their step, so the piece now on the target square tells which was
            // chosen. This needs a call of see after each move, before that piece can move on or
            // be taken.
            const auto move = std::ranges::find_if(legal, [&](const TreeMove& m) {
                return Step{m.f, m.t} == step &&
                       (!m.promotes() || m.flags.promote == game.board[step.to]);
            });
            ASSERT_NE(move, legal.end()) << "an illegal move was played";
            position.playMove(*move);
            ++timesSeen[boardText(position)];
        }
        ASSERT_EQ(boardText(position), boardText(game));
    }

    /// The way in which the game has ended, if it has.
    std::optional<GameState::Kind> verdict() {
        // When there is no legal move and too little material, the result is mate or stalemate if
        // Black moved last, but a draw if White did.
        if (legalMoves(position).empty() && (position.hasMatingMaterial() || lastMoveWasBlacks()))
            return isKingAttacked(position, position.toMove) ? GameState::Kind::Checkmate
                                                             : GameState::Kind::Stalemate;
        if (!position.hasMatingMaterial() || position.nGameMoves() >= 500 ||
            timesSeen[boardText(position)] >= 3)
            return GameState::Kind::Draw;
        return std::nullopt;
    }

    bool lastMoveWasBlacks() const { return position.toMove == Side::White; }

    Position position;
    std::map<BoardText, int> timesSeen;
};

/// White plays at random; Black does too for `randomPlies`, and then the engine takes over.
/// Returns the end text.
std::string playRandomGame(int seed, int randomPlies) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Table table;
    table.random.reseed(seed);
    const Position& position = table.engine.position();
    Witness witness;
    // A failed ASSERT in a helper leaves that helper alone, so the loop has to look for failures
    // itself.
    while (table.engine.inGame() && !testing::Test::HasFailure()) {
        const MoveList legal = legalMoves(position);
        const bool isWhite = position.toMove == Side::White;
        const bool isScripted = position.nGameMoves() < randomPlies;
        if (isWhite)
            expectTargetsAreTheLegalMoves(table, legal);
        // Black's random moves have left White without a move before the engine played, so there
        // is no announced end to compare.
        if (legal.empty() && isWhite && position.nGameMoves() <= randomPlies)
            return "no move for White before the engine took over";
        if (!legal.empty() && (isWhite || isScripted)) {
            const TreeMove& move = legal[table.random.between(0, std::ssize(legal) - 1)];
            table.enter(formatMoveText(position, move)[0]);
        } else {
            // Black without a legal move also comes here, so that the engine can announce the end.
            // White here would mean that the engine counts a game as running in which White cannot
            // move.
            EXPECT_FALSE(isWhite) << "the game hangs";
            table.reply();
        }
        witness.see(position);
    }
    if (testing::Test::HasFailure())
        return "failed";
    EXPECT_EQ(table.lastState->kind, witness.verdict());
    return table.lastState->text();
}

void playRandomGames(int games) {
    std::map<std::string, int> results;
    // Seeds 1, 2, 3 and 4 give 101, 201, 301 and 1 random plies, and then the cycle repeats. With
    // 1, the engine already plays Black's first move.
    for (int seed = 1; seed <= games; ++seed)
        ++results[playRandomGame(seed, seed % 4 * 100 + 1)];
    for (const auto& [text, count] : results)
        fmt::print("{:4} x {}\n", count, text);
}

TEST(ChessGames, TargetsAreLegalAndResultsTrue) {
    playRandomGames(8);
}

// Slow without optimisation; run it with --gtest_also_run_disabled_tests.
TEST(ChessGames, DISABLED_HundredsOfGames) {
    playRandomGames(800);
}

}  // namespace
}  // namespace varnholt::chess
