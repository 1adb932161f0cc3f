#pragma once

#include "minigame/chess/rules/evaluation.h"

namespace varnholt::chess {

/// The positional terms of one side's pieces in one position. Every rule is written once, from the
/// point of view of that side, `c1`, against its opponent, `c2`.
class PieceTerms {
public:
    PieceTerms(const Position& position, Evaluation& evaluation, Side side);

    /// The term of the piece on `square`. Counts hung and pinned pieces into `Evaluation::pinned`.
    double termOf(Square square);

private:
    double pawnTerm(Square square) const;
    double backwardPawnTerm(Square square) const;
    double passedPawnTerm(Square square) const;
    double bishopTerm(Square square);
    double rookTerm(Square square);
    double queenTerm(Square square) const;
    double kingTerm(Square square) const;

    struct RayTerms {
        double score = 0;
        int mobility = 0;
    };
    RayTerms sliderRayTerms(Square square);
    double xRayTerm(Piece slider, Square screen, Square target);
    double closingInTerm(Square square) const;

    double kingShelterTerm(Square square) const;
    double openLinesTerm(Square king) const;
    double neighbourhoodTerm(Square king) const;
    double kingFileTerm(int file) const;

    double hungPieceTerm(Square square);
    bool hasNoSafeSquare(Square square) const;
    bool pawnHasSafePush(Square square) const;

    const Position& position;
    const StageWeights& weights;
    const SquareTables& tables;
    Side c1;
    Side c2;
    const AttackMap& agress1;
    const AttackMap& agress2;
    const std::array<int, 8>& pawc1;
    const std::array<int, 8>& pawc2;
    bool enemyIsDeveloped;
    PerSide<int>& pinned;
};

}  // namespace varnholt::chess
