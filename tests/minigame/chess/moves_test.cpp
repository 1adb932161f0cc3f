/*
 * Tests move generation, making and taking back moves, move ordering and notation. Counting all
 * lines of play to a fixed depth and comparing with known totals exposes a missing or surplus
 * move, and a comparison with a fresh position shows whether taking back restored everything
 * listed. The other tests fix the exact order, scores and texts of moves in small positions.
 * Positions come from FEN text, and moves are compared by their coordinate form.
 */
#include "minigame/chess/rules/attacks.h"
#include "minigame/chess/rules/moveorder.h"
#include "minigame/chess/rules/notation.h"

#include <gmock/gmock.h>

namespace varnholt::chess {
namespace {

using testing::ElementsAre;

long perft(Position& position, int depth) {
    if (depth == 0)
        return 1;
    // Remembered here because making a move hands the turn to the other side.
    const Side side = position.toMove;
    MoveList moves;
    generateMoves(position, moves);
    long leaves = 0;
    for (const TreeMove& move : moves) {
        position.makeMove(move);
        // Generated moves may leave the mover's own king attacked. Such a move is found out only
        // once it is made; it counts for nothing but still has to be taken back.
        if (!isKingAttacked(position, side))
            leaves += perft(position, depth - 1);
        position.unmakeMove(move);
    }
    return leaves;
}

struct PerftCase {
    const char* fen;
    /// From depth 1 on.
    std::vector<long> leaves;
};

// From the start position there are 16 pawn and 4 knight moves, hence 20, and each allows 20
// replies, hence 400.
const std::vector<PerftCase> perftCases{
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", {20, 400, 8902, 197281, 4865609}},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
     {48, 2039, 97862, 4085603}},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379, 2103487}},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
     {46, 2079, 89890, 3894594}},
};

// The parts of a position that a move changes and taking it back must restore. A counter that
// drifts shows up here even when the leaf counts are right.
auto countersOf(const Position& p) {
    return std::tuple(p.board, p.color, p.toMove, p.piecesCount, p.pawnMap, p.matrl, p.pmatrl,
                      p.withPiece, p.nMvtOnBoard, p.roquer, p.indenSqr, p.nGameMoves());
}

void expectPerft(const PerftCase& row, int depth) {
    Position position(row.fen);
    // The list starts at depth 1, so depth 3 is entry 2: 8902 for the start position.
    EXPECT_EQ(perft(position, depth), row.leaves[depth - 1]) << row.fen;
    EXPECT_TRUE(countersOf(position) == countersOf(Position(row.fen))) << row.fen;
}

TEST(ChessMoves, PerftToDepthThreeAndBack) {
    for (const PerftCase& row : perftCases)
        expectPerft(row, 3);
}

// Slow without optimisation; run it with --gtest_also_run_disabled_tests.
TEST(ChessMoves, DISABLED_PerftToFullDepth) {
    for (const PerftCase& row : perftCases)
        expectPerft(row, static_cast<int>(row.leaves.size()));
}

std::vector<std::string> textsOf(const Position& position, const MoveList& moves) {
    std::vector<std::string> texts;
    for (const TreeMove& move : moves)
        texts.push_back(formatMoveText(position, move)[0]);
    return texts;
}

// The sequence matters here and not just the set, so a generator that yields the same moves in
// another order fails.
TEST(ChessMoves, ComeLastPieceFirstAndRayByRay) {
    const Position position("k7/8/8/8/3N4/8/7P/K7 w - -");
    EXPECT_THAT(textsOf(position, legalMoves(position)),
                ElementsAre("d4b5", "d4f3", "d4f5", "d4b3", "d4c6", "d4e2", "d4e6", "d4c2", "h2h3",
                            "h2h4", "a1b1", "a1a2", "a1b2"));
}

TEST(ChessMoves, CaptureListHasQueeningsButNoEnPassant) {
    const Position position("1n2k3/P7/8/3pP3/8/8/7q/K6R w - d6");
    MoveList moves;
    generateCaptures(position, moves);
    // The pawn on e5 could take on d6 in passing, but that is left out. The pawn on a7 appears
    // with a queen only, not with the lesser promotions.
    ASSERT_THAT(textsOf(position, moves), ElementsAre("h1h2", "a7b8q", "a7a8q"));
    // Rook takes queen scores 1046, while pawn takes queen in the next test starts from 1049: the
    // cheaper attacker ranks higher.
    EXPECT_EQ(moves[0].score, 1046);
    EXPECT_EQ(moves[1].score, 1050);
}

TEST(ChessMoves, OrderingPutsCapturesAndPromotionsFirst) {
    const Position position("4k3/P7/8/3q4/4P3/8/8/K7 w - -");
    MoveList moves = legalMoves(position);
    MoveOrder().scoreMoves(position, 1, 0, moves);
    sortMoves(moves, 0);
    // The quiet moves sort behind these five and are cut off.
    moves.resize(5);
    EXPECT_THAT(textsOf(position, moves), ElementsAre("e4d5", "a7a8q", "a7a8n", "a7a8r", "a7a8b"));
    EXPECT_EQ(moves[0].score, 1049 - 20000);
}

TEST(ChessMoves, PawnCaptureGainsByTheStructureItLeaves) {
    // After e4xd5 the first row has parted its doubled pawns and gains 15, and the second has
    // doubled them on the d file and loses 15. In the third the pawn on c3 stands beside the new
    // file, so nothing changes; in the fourth no pawn does, and 15 are lost.
    const std::pair<const char*, double> rows[] = {{"k7/8/8/3p4/4P3/4P3/8/K7 w - -", 15},
                                                   {"k7/8/8/3p4/4P3/3P4/8/K7 w - -", -15},
                                                   {"k7/8/8/3p4/4P3/2P5/8/K7 w - -", 0},
                                                   {"k7/8/8/3p4/4P3/8/8/K7 w - -", -15}};
    for (const auto& [fen, gain] : rows) {
        Position position(fen);
        // Set by hand, as no evaluation has run. The result of makeMove includes this term of the
        // captured piece, so 15 becomes 22.
        position.scoreOnBoard[squareNamed("d5")] = 7;
        EXPECT_EQ(position.makeMove(findMove(position, "ed5").value()), gain + 7) << fen;
    }
}

TEST(ChessNotation, WritesFourFormsOfAMove) {
    const Position position("3r3k/4P3/8/8/8/8/4P3/R3K1N1 w Q -");
    const std::array<std::string, 4> rows[] = {{"e2e4", "e4", "e4", ""},
                                               {"g1f3", "Nf3", "N1f3", "Ngf3"},
                                               {"e7d8q", "edq", "ed8q", ""},
                                               {"e7e8n", "e8n", "e8n", ""}};
    // The second form is also read back by findMove, so this checks that the short text leads to
    // the same move.
    for (const auto& forms : rows)
        EXPECT_EQ(formatMoveText(position, findMove(position, forms[1]).value()), forms);

    const Position black("r3k3/8/8/8/8/8/8/K7 w q -");
    // Squares count from a1 = 0 along the ranks, so e8 is 7 * 8 + 4 = 60 and c8 is 58. The flag is
    // what makes this king move a castling.
    EXPECT_THAT(formatMoveText(black, {60, 58, {.castle = true}}),
                ElementsAre("e8c8", "o-o-o", "o-o-o", "Kec8"));
}

TEST(ChessNotation, RefusesPositionsThatCannotBePlayed) {
    // In order: no text, no side to move, no white king, nine files, nine ranks, a pawn on the
    // last rank, a king that could be taken at once, an en passant square without a pawn that
    // passed it, and sixteen pawns.
    for (const char* fen :
         {"", "k7/8/8/8/8/8/8/K7", "k7/8/8/8/8/8/8/8 w - -", "k8/8/8/8/8/8/8/K7 w - -",
          "k7/8/8/8/8/8/8/K7/8 w - -", "k6P/8/8/8/8/8/8/K7 w - -", "k6R/8/8/8/8/8/8/K7 w - -",
          "k7/8/8/8/8/8/8/K7 w - e6", "k7/8/8/8/8/PPPPPPPP/PPPPPPPP/K7 w - -"})
        EXPECT_THROW(Position{fen}, std::invalid_argument) << fen;
}

}  // namespace
}  // namespace varnholt::chess
