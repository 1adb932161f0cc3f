#pragma once

#include "minigame/chess/rules/squaretables.h"

namespace varnholt::chess {

/// What the engine thinks of positions in the course of one game.
struct Evaluation {
    /// Fits the tables to the game's position; call it before a search.
    void prepareEvaluation(Position& position);
    void buildAttackMaps(const Position& position);

    /// The full score for the side to move. Needs the attack maps of this position, leaves each
    /// piece's term in `scoreOnBoard` and adds to `pinned`.
    double positionScore(Position& position);

    StageWeights weights;
    PerSide<SquareTables> tables;
    PerSide<AttackMap> agress;
    /// The side's minor pieces have all been out, so the enemy king's shelter has begun to matter.
    PerSide<bool> fDevl;
    /// Hung and pinned pieces.
    PerSide<int> pinned;
};

}  // namespace varnholt::chess
