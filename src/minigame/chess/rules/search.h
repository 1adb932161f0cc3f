#pragma once

#include "minigame/chess/rules/evaluation.h"
#include "minigame/chess/rules/moveorder.h"

#include <optional>

namespace varnholt::chess {

/// How often the same squares were occupied as now since the last irreversible move of the game.
/// Neither the pieces on them nor the side to move are compared.
int countRepetitions(const Position& position);

/// Seconds of processor time. Only a safety net: the depth is what bounds the search.
inline constexpr double defaultSearchTimeout = 5000;

/// Chooses the engine's moves throughout one game: alpha-beta, deepened one ply at a time.
class Search {
public:
    /// Works on `position`, and leaves it as it found it.
    explicit Search(Position& position, double searchTimeout = defaultSearchTimeout)
        : position(position), searchTimeout(searchTimeout) {}

    /// To be called after each move that the search did not choose.
    void prepareEvaluation() { evaluation.prepareEvaluation(position); }

    /// The move for the side to move, with its score. Nothing when it has found no legal one.
    std::optional<TreeMove> deepenSearch();

private:
    struct Window {
        double alpha;
        double beta;
    };
    struct Node {
        int ply;
        /// Plies of all moves that are left; at 0 only captures are searched.
        int depth;
        Window window;
        /// What `makeMove` said of the move that led here.
        double gain = 0;
        int repetitions = 0;
        /// The best move that an earlier search found here.
        MoveCode ptValue = 0;
    };
    struct NodeScore {
        double score = 0;
        bool loneKing = false;
        bool inCheck = false;
    };
    /// The line being searched, at one ply.
    struct PlyState {
        /// The piece-list index of the mover if its move gives check, else 0; so 0 for the king.
        int flagCheck = 0;
        bool flagEat = false;
        bool menacePawn = false;
        /// The node's score without material.
        double scorePP = 0;
        /// The score that the move had before it was searched.
        double scoreTP = 0;
    };

    double beginDecision();
    double searchIteration(Window window);
    double searchRoot(Window window);
    std::optional<TreeMove> chooseReply() const;
    void recordBestMove(double score, const Line& line);

    double searchNode(Node node, Line& bestLine);
    NodeScore nodeScore(const Node& node);
    bool needsFullScore(const Node& node, double estimate) const;
    int extendedDepth(const Node& node, const NodeScore& standing) const;
    double searchMoves(Node node, const NodeScore& standing, Line& bestLine);
    void searchMove(const Node& node, TreeMove& move, Line& nextLine);
    void checkClock();

    const TreeMove& root() const { return tree[1].front(); }

    Position& position;
    double searchTimeout;
    Evaluation evaluation;
    MoveOrder order;
    /// The move lists of the line being searched.
    PerPly<MoveList> tree;
    PerPly<PlyState> plies{PlyState{.scorePP = 12000, .scoreTP = 12000}};
    /// The best line from the root.
    Line variants{};

    /// The depth of the iteration under way.
    int depth_Seek = 0;
    double startTime = 0;
    int nodeCount = 0;
    bool timeout = false;

    /// The best root move of the last iteration, through all its re-searches.
    double realBestScore = 0;
    MoveCode realBestMove = 0;
};

}  // namespace varnholt::chess
