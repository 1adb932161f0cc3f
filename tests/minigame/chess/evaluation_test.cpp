/*
 * Checks the numbers that the chess evaluation gives to whole positions, to single squares and to
 * endings against a lone king. Scored prepares an Evaluation for a position and scores it at once,
 * so a test can read the total, the tables and the term of a single piece. Scores are seen from
 * the side to move, which is why mirrored positions must agree and endings change sign.
 */
#include "minigame/chess/rules/endings.h"
#include "minigame/chess/rules/evaluation.h"
#include "minigame/chess/rules/notation.h"

#include <gtest/gtest.h>

namespace varnholt::chess {
namespace {

struct Scored {
    explicit Scored(Position start) : position(std::move(start)) {
        // Preparing comes first, because the scoring works with what it sets up for this position.
        evaluation.prepareEvaluation(position);
        score = evaluation.positionScore(position);
    }
    explicit Scored(std::string_view fen) : Scored(Position(fen)) {}

    // Scoring leaves the term of each piece in the position itself, so this holds the result of
    // the last positionScore.
    double term(const char* square) const { return position.scoreOnBoard[squareNamed(square)]; }

    Position position;
    Evaluation evaluation;
    double score = 0;
};

TEST(ChessEvaluation, StartPosition) {
    const Scored start{Position()};
    // The two armies mirror each other, so the 10 that remain belong to the side to move.
    EXPECT_NEAR(start.score, 10, 1e-9);
    // The pawns on b2 and d2 and the knight on b1 attack c3. The entry adds their count, 3, to one
    // flag for each kind of piece, so the second pawn raises only the count.
    EXPECT_EQ(start.evaluation.agress[Side::White][squareNamed("c3")], 3 + 16384 + 10240);

    const SquareTables& white = start.evaluation.tables[Side::White];
    const std::tuple<const PerSquare<double>&, const char*, double> rows[] = {
        {white.pawnMvt, "a2", 9},    {white.pawnMvt, "c2", 4},
        {white.pawnMvt, "d5", 24},   {white.knightMvt, "g1", 10},
        {white.knightMvt, "f3", 32}, {white.knightMvt, "e5", 43 + 1.0 / 3},
        {white.bishopMvt, "c1", 22}, {white.bishopMvt, "b7", 33},
        {white.kingMvt, "e1", -10},  {white.killArea, "d7", 5}};
    for (const auto& [table, square, value] : rows)
        EXPECT_NEAR(table[squareNamed(square)], value, 1e-9) << square;
}

TEST(ChessEvaluation, ScoresBothColoursAlike) {
    // Each pair flips the ranks and swaps the colours and the mover: the white pawn on a7 becomes
    // a black one on a2.
    const std::pair<const char*, const char*> mirrored[] = {
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
         "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ -"},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", "8/4p1p1/8/1r3P1K/kp5R/3P4/2P5/8 b - -"},
        {"2kr3r/pppq2pp/2n5/8/1P6/2N5/P2Q1PPP/R4RK1 w - -",
         "r4rk1/p2q1ppp/2n5/1p6/8/2N5/PPPQ2PP/2KR3R b - -"}};
    for (const auto& [white, black] : mirrored)
        EXPECT_NEAR(Scored(white).score, Scored(black).score, 1e-9) << white;
}

TEST(ChessEvaluation, PieceTerms) {
    // Square 0.7 * 12 + stage 10, isolated -12, backward -6 - 4, and a passed pawn's 360 or 90.
    EXPECT_NEAR(Scored("7k/7p/P7/8/8/8/8/K7 w - -").term("a6"), -3.6 + 360, 1e-9);
    // From b8 the king can stop the pawn, which brings 90; from h8 it comes too late, which brings
    // 360. The rest is 8.4 + 10 - 12 - 10 = -3.6.
    EXPECT_NEAR(Scored("1k6/7p/P7/8/8/8/8/K7 w - -").term("a6"), -3.6 + 90, 1e-9);

    // Stage 60, 11 free squares 14, open file 14, 7 from the king, and the pin of a hung knight.
    const Scored pin("4k3/8/8/4n3/8/8/8/K3R3 w - -");
    EXPECT_EQ(pin.term("e1"), 60 + 14 + 14 + (14 - 7) + 10);
    EXPECT_EQ(pin.evaluation.pinned[Side::Black], 2);
}

// A bishop outweighs a pawn but cannot mate alone, so the score is 0 whoever is to move.
TEST(ChessEvaluation, OneMinorPieceIsNoLead) {
    EXPECT_EQ(Scored("k7/p7/8/8/8/8/8/KB6 w - -").score, 0);
    EXPECT_EQ(Scored("k7/p7/8/8/8/8/8/KB6 b - -").score, 0);
}

TEST(ChessEvaluation, APawnWithSixteenAttackersHasATerm) {
    Scored crowd("7k/8/8/8/3P4/8/8/K7 w - -");
    const auto termWith = [&](int attackers) {
        // The count is written in by hand after the preparation, and only the scoring runs again.
        // Sixteen attackers must give the same term as four.
        crowd.evaluation.agress[Side::Black][squareNamed("d4")] = xltQ + attackers;
        crowd.evaluation.positionScore(crowd.position);
        return crowd.term("d4");
    };
    EXPECT_EQ(termWith(16), termWith(4));
}

TEST(ChessEvaluation, LoneKingEndings) {
    // A rook gives 500 + 550 less twice the distance of the kings: 7 in the first row, for 1036.
    // In the second the lone king is to move, so the sign turns. The bishop on b1 runs on light
    // squares, so light a8 brings 99 and dark h8 only 40. The pawn on a5 outruns the king and gets
    // 500 + 200 + 64 - 6 = 758, while the one on h4 has the king before it and gets 85.
    const std::pair<const char*, double> rows[] = {
        {"7k/8/8/8/8/8/8/KR6 w - -", 500 + 550 - 0 - 2 * 7},
        {"8/8/8/3k4/8/8/8/KR6 b - -", -(500 + 550 - 72 - 2 * 4)},
        {"k7/8/8/8/8/8/8/KBN5 w - -", 405 + 99 - 7 - 7 - 7},
        {"7k/8/8/8/8/8/8/KBN5 b - -", -(405 + 40 - 14 - 7 - 7)},
        {"7k/8/8/P7/8/8/8/K7 w - -", 500 + 50 * 4 + 8 * 8 - 6},
        {"k7/8/8/8/7p/8/8/7K b - -", 50 + 10 * 4 + 8 * 1 - 13},
        {"7k/8/8/8/8/8/8/KN6 w - -", 0}};
    for (const auto& [fen, score] : rows) {
        const Scored ending(fen);
        EXPECT_TRUE(isLoneKingEnding(ending.position, ending.evaluation.weights)) << fen;
        EXPECT_EQ(loneKingScore(ending.position, ending.evaluation.weights), score) << fen;
    }
}

}  // namespace
}  // namespace varnholt::chess
