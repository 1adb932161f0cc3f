/*
 * Derives the evaluation's weights from the material left, by way of a stage that runs from 0 to
 * 10.
 */
#include "minigame/chess/rules/weights.h"

namespace varnholt::chess {
namespace {

/// Rises from 0 with `start` of material on the board to 10 with 1400.
double stageFrom(int start, int material) {
    constexpr int ending = 1400;
    // The real divisor keeps fractions: with a start of 6600, material of 4000 gives 2600 / 520 =
    // 5.
    return std::clamp((start - material) / ((start - ending) / 10.0), 0.0, 10.0);
}

}  // namespace

void StageWeights::setStageWeights(const Position& position) {
    for (const Side side : bothSides)
        ematrl[side] = position.matrl[side] - position.pmatrl[side] - kingVal;
    const int material = ematrl[Side::White] + ematrl[Side::Black];
    const double w = stageFrom(6600, material);
    // An equal stage means equal weights, `working2` included, as both stages are clamped at the
    // same ends. The initial -1 is out of range, so the first call fills everything.
    if (w == working)
        return;

    working = w;
    working2 = stageFrom(3600, material);
    castle_pawn = 10 - w;
    pawnPlus = w;
    adv_knight = (w + 2) / 3;
    far_knight = (w + 6) / 2;
    far_bishop = (w + 6) / 2;
    bishopPlus = 2 * w;
    rookPlus = 6 * w;
    semiOpen_king = (3 * w - 30) / 2;
    semiOpen_kingOther = semiOpen_king / 2;
    castle_K = 10 - w;
    moveAcross_K = -40 / (w + 1);
    king_agress = (10 - w) / 2;
    safe_King = w < 8 ? 16 - 2 * w : 0;
}

}  // namespace varnholt::chess
