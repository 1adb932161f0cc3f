#include "minigame/chess/rules/search.h"

#include <benchmark/benchmark.h>

namespace varnholt::chess {
namespace {

/// The search blocks the frame in which it runs, so a reply should stay under 100 ms.
void chessReply(benchmark::State& state, const char* fen) {
    for ([[maybe_unused]] const auto iteration : state) {
        Position position(fen);
        benchmark::DoNotOptimize(Search(position).deepenSearch());
    }
}

BENCHMARK_CAPTURE(chessReply, opening,
                  "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chessReply, middlegame,
                  "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 b - - 0 10")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chessReply, melee,
                  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 15")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chessReply, promotions,
                  "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 20")
    ->Unit(benchmark::kMillisecond);
// The slowest reply of 300 seeded random games: Black has queened twice against a wandering king.
BENCHMARK_CAPTURE(chessReply, queens, "1nb1kbnr/rpp1pppp/7P/8/8/B2KPP2/3P2P1/3q1Bq1 b k - 0 12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chessReply, ending, "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 40")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::chess
