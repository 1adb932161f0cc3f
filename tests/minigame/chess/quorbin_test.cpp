/*
 * Plays whole turns and games against the chess engine through a Table, which records the texts,
 * steps and boards that the engine reports. Some tests run the table's clock by hand, since a
 * player's turn and the reply to it are spread over timers. Others enter moves directly and ask
 * for a reply, to reach endings, repetitions and long games quickly. What is heard shows the order
 * of moves and verdicts, and several tests go on to check that a finished game takes no more
 * moves.
 */
#include "minigame/chess/rules/search.h"
#include "minigame/chess/table.h"

#include <gmock/gmock.h>

#include <set>

namespace varnholt::chess {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

bool playTurn(Table& table, const char* from, const char* to) {
    return table.engine.playTurn(squareNamed(from), squareNamed(to));
}

TEST(Quorbin, ATurnFromTheMoveToTheBoardAfterTheReply) {
    Table table;
    // The first move is illegal and the second belongs to Black. Refused moves must leave no timer
    // behind.
    EXPECT_FALSE(playTurn(table, "e2", "e5"));
    EXPECT_FALSE(playTurn(table, "e7", "e5"));
    EXPECT_EQ(table.clock.timerCount(), 0u);

    ASSERT_TRUE(playTurn(table, "e2", "e4"));
    EXPECT_THAT(table.heard, ElementsAre(" 1.e2-e4 "));
    table.clock.advanceFrames(400ms);
    EXPECT_EQ(table.boardsDrawn, 1);
    table.clock.advanceFrames(500ms);
    EXPECT_EQ(table.screen.pieceAt(squareNamed("e4")), Piece::Pawn);
    // The player's move is on the board but the engine has yet to answer. In between, White is not
    // to move and Black's pieces are not the player's to move.
    EXPECT_FALSE(playTurn(table, "d2", "d4"));
    EXPECT_FALSE(playTurn(table, "d7", "d5"));
    EXPECT_EQ(table.engineTurns, 0);

    // 900 ms after the move the engine has not had its turn, and at 1100 ms it has.
    table.clock.advanceFrames(200ms);
    EXPECT_EQ(table.engineTurns, 1);
    EXPECT_THAT(table.heard, SizeIs(2));
    table.clock.advanceFrames(500ms);
    EXPECT_EQ(table.boardsDrawn, 3);
}

TEST(Quorbin, DrawsItsFirstReplyFromThirteen) {
    Table table;
    std::set<std::string> replies;
    for (int game = 0; game < 100; ++game) {
        table.engine.initGame();
        table.enter("a2a3");
        replies.insert(table.reply().at(0));
    }
    // Black has 20 legal replies to a2-a3, of which only 13 are drawn. All of them have to turn up
    // within the hundred games.
    EXPECT_THAT(replies, SizeIs(13));
    EXPECT_TRUE(replies.contains("Ng8-f6 "));
}

TEST(Quorbin, WritesTheMoveList) {
    Table table("r3k3/6P1/8/8/3p4/8/4P3/4K2R w Kq - 0 9");
    // The numbering goes on from the 9 in the position. Taking in passing is written like any
    // capture, castling is entered as the king's two steps, and the q after the last move has no
    // effect because a rook makes it.
    table.enter("e2e4 d4e3 e1g1 e8c8 g7g8n d8d1 f1d1q");
    EXPECT_THAT(table.heard, ElementsAre(" 9.e2-e4 ", "d4xe3 ", "10.O-O ", "O-O-O ", "11.g7-g8=N ",
                                         "Rd8-d1 ", "12.Rf1xd1 "));
}

TEST(Quorbin, RepliesAndEndings) {
    // Each row lists what one reply by Black brings: its move, if there is one, and then the
    // verdicts. In the third row Black is already mated, so only the result is heard. In the fifth
    // the king takes the queen and leaves a lone knight, which is a draw.
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"7k/8/8/8/8/8/1p4PP/R6K b - -", {"b2xa1=Q# ", "check", "checkmate  0-1"}},
        {"4k3/7p/8/8/3n4/8/7P/R3K3 b - -", {"Nd4-c2+ ", "check"}},
        {"R6k/6pp/8/8/8/8/8/K7 b - -", {"checkmate  1-0"}},
        {"7k/5Q2/8/8/8/8/8/K7 b - -", {"stalemate 1/2-1/2"}},
        {"7k/6Q1/8/8/8/8/8/KN6 b - -", {"Kh8xg7 ", "draw 1/2-1/2"}},
        // The only reply leaves White without a move.
        {"7k/6Q1/8/8/8/1pp5/p7/K7 b - -", {"Kh8xg7 ", "stalemate 1/2-1/2"}},
        // The search takes a mate uncovered by the king for a stalemate; the referee does not.
        {"8/8/8/8/8/8/2Q3PP/r1k4K b - -", {"Kc1xc2# ", "check", "checkmate  0-1"}},
        // After fifty quiet moves an illegal move is still no draw, nor is a mate.
        {"7k/8/8/8/8/8/8/K5R1 b - - 120 90", {"Kh8-h7 "}},
        {"7k/5Q2/8/8/8/8/8/K7 b - - 120 90", {"stalemate 1/2-1/2"}},
        {"r6k/8/8/8/8/8/6PP/7K b - - 120 90", {"Ra8-a1# ", "check", "checkmate  0-1"}},
        // A lead worth more than a mate's score is no mate.
        {"7k/8/8/8/QQ6/QQ6/Q3Q3/K1QQQRR1 b - -", {"Kh8-h7 "}},
    };
    for (const auto& [fen, expected] : rows)
        EXPECT_THAT(Table(fen).reply(), ElementsAreArray(expected)) << fen;
}

TEST(Quorbin, ADrawByMaterialComesBeforeItsMoveAndLeavesNothingBehind) {
    Table table("7k/8/8/8/8/8/2p5/KB6 w - -");
    table.enter("b1c2");
    // Taking the pawn leaves king and bishop against king. The verdict is heard before the move
    // that causes it, and that move ends in an equals sign.
    EXPECT_THAT(table.heard, ElementsAre("draw 1/2-1/2", " 1.Bb1xc2= "));
    EXPECT_THAT(table.reply(), IsEmpty());
    EXPECT_FALSE(table.engine.enterMove(squareNamed("h8"), squareNamed("h7")));

    table.engine.initGame();
    table.enter("e2e4");
    EXPECT_THAT(table.heard, ElementsAre(" 1.e2-e4 "));

    // Two knights still count as enough, and so do two opposing bishops that both run on light
    // squares.
    EXPECT_TRUE(Position("7k/8/8/8/8/8/8/KNN5 w - -").hasMatingMaterial());
    EXPECT_TRUE(Position("6bk/8/8/8/8/8/8/KB6 w - -").hasMatingMaterial());
}

TEST(Quorbin, OnlyARepetitionOnTheBoardIsADraw) {
    // Black's moves are forced, so its search is sure to meet the next repetition.
    Table table("7k/8/8/8/8/8/8/K5R1 b - -");
    // Each round brings the first position back. After the first and second return the engine
    // still plays on; the third makes the draw.
    for (int round = 0; round < 3; ++round) {
        EXPECT_THAT(table.reply(), ElementsAre("Kh8-h7 "));
        table.enter("a1b1 h7h8 b1a1");
    }
    EXPECT_THAT(table.reply(), ElementsAre("draw 1/2-1/2"));
}

TEST(Quorbin, AReplyThatRepeatsThePositionOnTheBoardEndsTheGameWithIt) {
    // The position after Black's forced reply is the one that the game began with.
    Table table("8/7k/8/8/8/8/8/K5R1 w - -");
    for (int round = 0; round < 2; ++round) {
        table.enter("a1b1 h7h8 b1a1");
        EXPECT_THAT(table.reply(), ElementsAre("Kh8-h7 "));
    }
    table.enter("a1b1 h7h8 b1a1");
    // This reply brings the first position back for the third time, so the draw is declared along
    // with the move and the game is closed.
    EXPECT_THAT(table.reply(), ElementsAre("Kh8-h7= ", "draw 1/2-1/2"));
    EXPECT_FALSE(table.engine.enterMove(squareNamed("a1"), squareNamed("b1")));
}

TEST(Quorbin, ARepetitionCountPastTheThresholdIsADrawToo) {
    Table table("7k/8/8/8/8/8/8/K5R1 b - -");
    // Four returns without a reply in between take the count one past the number needed, so a test
    // for exactly that number would miss the draw.
    for (int round = 0; round < 4; ++round)
        table.enter("h8h7 a1b1 h7h8 b1a1");
    EXPECT_THAT(table.reply(), ElementsAre("draw 1/2-1/2"));
}

TEST(Quorbin, DoesNotRepeatAPositionByAnIllegalMove) {
    // Rook and knight trade places, so that the king's old square is in check. Stepping back there
    // would fill the same squares as before, and look like a draw to the losing side.
    Table table("7k/8/8/7N/5R2/8/8/K7 b - - 0 40");
    table.enter("h8h7 f4f5 h7h8 h5f4 h8g8 f5h5");
    EXPECT_THAT(table.reply(), ElementsAre(testing::StartsWith("Kg8-")));
    EXPECT_NE(table.lastStep->to, squareNamed("h8"));
}

TEST(Quorbin, FiveHundredPliesAreADraw) {
    Table table("7k/p7/8/8/8/8/P7/K7 w - -");
    // The rounds make 124 * 4 = 496 plies. The pawn move is the 497th and creates a position not
    // seen before, so no repetition ends the game first. The reply, a king move and another reply
    // reach 500.
    for (int round = 0; round < 124; ++round)
        table.enter("a1b1 h8g8 b1a1 g8h8");
    table.enter("a2a3");
    EXPECT_THAT(table.reply(), SizeIs(1));
    table.enter("a1b1");
    EXPECT_THAT(table.reply(), ElementsAre(testing::_, "draw 1/2-1/2"));
    EXPECT_EQ(table.engine.position().nGameMoves(), 500);
}

TEST(Quorbin, ResignsWithoutASlideWhenTimeRunsOutBeforeALegalMove) {
    Table table;
    // The first move tried takes the queen with a pinned rook.
    table.engine.initGame(Position("4k3/Q3r3/8/8/8/8/4R3/3K4 b - -"), -1);
    // Filled beforehand, so that finding it empty afterwards shows that the reply reported no
    // step.
    table.lastStep = Step{};
    EXPECT_THAT(table.reply(), ElementsAre("resign", "resign  1-0"));
    EXPECT_FALSE(table.lastStep);
}

TEST(Quorbin, NoTimerOutlivesItsGame) {
    Table table;
    ASSERT_TRUE(playTurn(table, "e2", "e4"));
    // The turn just played has timers pending. Starting anew has to drop them, or the old reply
    // would be played into the new game.
    table.engine.initGame();
    table.clock.advanceFrames(3s);
    EXPECT_EQ(table.engine.position().nGameMoves(), 0);

    ASSERT_TRUE(playTurn(table, "e2", "e4"));
    table.engine.stop();
    {
        // This engine is destroyed with its timers still pending. They must go with it, since the
        // clock outlives it and would call into a dead object.
        Quorbin closed(table.clock, table.random, table);
        closed.initGame();
        ASSERT_TRUE(closed.playTurn(squareNamed("e2"), squareNamed("e4")));
    }
    table.clock.advanceFrames(3s);
    // Three games were started and three boards drawn, so no board came from an old timer.
    EXPECT_EQ(table.boardsDrawn, 3);
    EXPECT_EQ(table.engineTurns, 0);
}

TEST(ChessSearch, FindsAMateInTwo) {
    Position position("1r5k/8/8/8/8/8/r7/7K b - -");
    // The rook mates at once on b1 here. With both rooks still on the last rank the mate comes two
    // plies later and scores 2 less, so the search prefers the quicker one.
    EXPECT_EQ(Search(position).deepenSearch()->score, 9998);
    position = Position("rr5k/8/8/8/8/8/8/7K b - -");
    EXPECT_EQ(Search(position).deepenSearch()->score, 9996);
}

}  // namespace
}  // namespace varnholt::chess
