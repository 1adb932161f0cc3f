#include "minigame/chess/rules/search.h"

#include "minigame/chess/rules/endings.h"

#include <cmath>
#include <ctime>

namespace varnholt::chess {
namespace {

constexpr int maxDepthSeek = 3;
/// How far past an iteration's depth the extensions may reach.
constexpr int firstIterationReach = 7;
constexpr int laterIterationReach = 11;
static_assert(maxDepthSeek + laterIterationReach < deepestPly);

/// Half the width of the first window of an iteration.
constexpr double aspiration = 90;
/// How near the window an estimate must be to earn a full score: just past the iteration's depth,
/// and further on.
constexpr double dxAlphaBeta = 90;
constexpr double deepMargin = 25;

/// The score of a draw.
constexpr double specialScore = 0;
/// Scores beyond this, either way, are mates and illegal moves.
constexpr double mateBound = 9000;
constexpr double noBestYet = -12000;

/// The side to move at `ply` can take the king: the move before was illegal.
constexpr double kingTaken(int ply) {
    return 10001 - ply;
}
/// The side to move at `ply` has only illegal moves.
constexpr double noLegalMove(int ply) {
    return -kingTaken(ply + 1);
}

/// Keeps a lead of eight or nine queens from passing for a mate.
double belowMate(double score) {
    constexpr double limit = mateBound - 100;
    return std::clamp(score, -limit, limit);
}

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void extendLine(Line& line, int ply, MoveCode move, const Line& rest) {
    line[ply] = move;
    do {
        ++ply;
        line[ply] = rest[ply];
    } while (rest[ply] != 0);
}

}  // namespace

int countRepetitions(const Position& position) {
    if (position.nGameMoves() <= position.fiftyMoves + 3)
        return 0;
    PerSquare<int> balance{};
    int unbalanced = 0;
    int count = 0;
    for (int ply = position.nGameMoves(); ply > std::max(position.fiftyMoves, 0); --ply) {
        const Step step = stepOf(position.movesList[ply - 1].gamMv);
        unbalanced += ++balance[step.from] == 0 ? -1 : 1;
        unbalanced += --balance[step.to] == 0 ? -1 : 1;
        if (unbalanced == 0)
            ++count;
    }
    return count;
}

std::optional<TreeMove> Search::deepenSearch() {
    const double standing = beginDecision();
    const MoveList& moves = tree[1];
    if (moves.empty())
        return std::nullopt;

    Window window{standing - aspiration, standing + aspiration};
    double scoreDither = 0;  // a running mean of the iterations' scores
    for (depth_Seek = 1; depth_Seek <= maxDepthSeek; ++depth_Seek) {
        const double score = searchIteration(window);
        const bool isForced = moves.size() == 1 || moves[1].score < -mateBound;
        if (timeout || root().flags.idem || isForced)
            break;
        plies[0].scoreTP = score;
        scoreDither = scoreDither == 0 ? score : (scoreDither + score) / 2;
        const double dxDither = 20 + std::abs(scoreDither / 12);
        window = {std::min(scoreDither, score) - aspiration - dxDither, score + aspiration};
    }
    return chooseReply();
}

/// Lists the root's moves and returns the score of the position as it stands.
double Search::beginDecision() {
    startTime = processorSeconds();
    nodeCount = 0;
    timeout = false;
    realBestScore = -20000;
    realBestMove = 0;
    variants = {};
    order.beginDecision();
    prepareEvaluation();
    const double standing = belowMate(evaluation.positionScore(position));

    position.destSquare = noSquare;
    generateMoves(position, tree[1]);
    order.scoreMoves(position, 1, 0, tree[1]);
    sortMoves(tree[1], 0);
    return standing;
}

double Search::searchIteration(Window window) {
    double score = searchRoot(window);
    order.rememberLine(variants, depth_Seek);
    if (score < window.alpha)
        score = searchRoot({-mateBound, score});
    if (score > window.beta && !root().flags.idem)
        searchRoot({score, mateBound});
    sortMoves(tree[1], 1);
    order.rememberLine(variants, depth_Seek);
    return root().score;
}

double Search::searchRoot(Window window) {
    return searchNode({.ply = 1, .depth = depth_Seek, .window = window}, variants);
}

std::optional<TreeMove> Search::chooseReply() const {
    if (root().score <= noLegalMove(1))
        return std::nullopt;
    // A re-search has ended below an earlier best. That move is still played if the tree bears its
    // score out, at any ply.
    const auto bearsOut = [this](const MoveList& moves) {
        return std::ranges::any_of(moves, [this](const TreeMove& move) {
            return move.code() == realBestMove && move.score == realBestScore;
        });
    };
    if (root().score < realBestScore && std::ranges::any_of(tree, bearsOut))
        return *std::ranges::find(tree[1], realBestMove, &TreeMove::code);
    return root();
}

void Search::recordBestMove(double score, const Line& line) {
    if (depth_Seek == maxDepthSeek && score >= realBestScore) {
        realBestScore = score;
        realBestMove = line[1];
    }
}

double Search::searchNode(Node node, Line& bestLine) {
    const int ply = node.ply;
    if (node.repetitions == 1 && !isKingAttacked(position, otherTroop(position.toMove))) {
        // Early in the game, letting the opponent repeat a position is thought a loss.
        return position.nMovesMade <= 11 ? 100 : specialScore;
    }

    const NodeScore standing = nodeScore(node);
    if (standing.score > mateBound) {
        bestLine[ply] = 0;
        return standing.score;
    }

    node.depth = extendedDepth(node, standing);
    const int plyLimit = depth_Seek + (depth_Seek == 1 ? firstIterationReach : laterIterationReach);
    if (ply > plyLimit || (node.depth == 0 && standing.score > node.window.beta))
        return standing.score;

    MoveList& moves = tree[ply];
    if (node.depth == 0) {
        generateCaptures(position, moves);
    } else if (ply > 1) {
        generateMoves(position, moves);
        order.scoreMoves(position, ply, node.ptValue, moves);
    }
    return moves.empty() ? standing.score : searchMoves(node, standing, bestLine);
}

/// The score of a node as it stands. Far from the window, the parent's positional score and the
/// move's gain are estimate enough.
Search::NodeScore Search::nodeScore(const Node& node) {
    const Side side = position.toMove;
    const Side xside = otherTroop(side);
    evaluation.pinned = {};
    if (isKingAttacked(position, xside))
        return {kingTaken(node.ply)};

    PlyState& parent = plies[node.ply - 1];
    const int own = position.matrl[side];
    const int other = position.matrl[xside];
    NodeScore result{.score = -parent.scorePP + own - other - node.gain,
                     .loneKing = isLoneKingEnding(position, evaluation.weights),
                     .inCheck = isKingAttacked(position, side)};
    if (result.loneKing) {
        evaluation.weights.setStageWeights(position);
        result.score = loneKingScore(position, evaluation.weights);
    } else if (needsFullScore(node, result.score)) {
        evaluation.buildAttackMaps(position);
        result.score = evaluation.positionScore(position);
    }
    result.score = belowMate(result.score);

    plies[node.ply].scorePP = result.score - own + other;
    if (node.ply > 1)
        parent.flagCheck = result.inCheck ? position.pieceIndex[position.destSquare] : 0;
    return result;
}

bool Search::needsFullScore(const Node& node, double estimate) const {
    const auto [alpha, beta] = node.window;
    if (node.ply == 1 || node.ply < depth_Seek)
        return true;
    if (node.ply > depth_Seek + 2)
        return estimate >= alpha - deepMargin && estimate <= beta + deepMargin;
    return node.ply > depth_Seek && estimate > alpha - dxAlphaBeta && estimate < beta + dxAlphaBeta;
}

int Search::extendedDepth(const Node& node, const NodeScore& standing) const {
    const auto [alpha, beta] = node.window;
    const int ply = node.ply;
    const double score = standing.score;
    const bool pawnThreatens = plies[ply - 1].menacePawn;

    if (node.depth > 0) {
        if (standing.inCheck)
            return std::max(node.depth, 2);
        const bool inExchange = ply > 2 && plies[ply - 1].flagEat && plies[ply - 2].flagEat &&
                                score > alpha && score < beta;
        return pawnThreatens || inExchange ? node.depth + 1 : node.depth;
    }

    const bool isForked = ply == depth_Seek + 1 && evaluation.pinned[position.toMove] > 1;
    if (score >= alpha && (standing.inCheck || pawnThreatens || isForked))
        return 1;
    if (score > beta || ply <= 4 || ply >= depth_Seek + 4)
        return 0;
    // Two checks in a row by different pieces smell of a mating attack.
    const int last = plies[ply - 2].flagCheck;
    const int before = plies[ply - 4].flagCheck;
    return last != 0 && before != 0 && last != before ? 1 : 0;
}

double Search::searchMoves(Node node, const NodeScore& standing, Line& bestLine) {
    const int ply = node.ply;
    auto& [alpha, beta] = node.window;
    MoveList& moves = tree[ply];
    const bool dropsHopelessCaptures = node.depth == 0 && ply > depth_Seek + 1 &&
                                       plies[ply - 2].flagCheck == 0 && !standing.loneKing;
    double best = node.depth > 0 ? noBestYet : standing.score;
    alpha = std::max(alpha, best);
    std::size_t bestIndex = 0;
    Line nextLine{};

    for (std::size_t index = 0; index < moves.size() && best <= beta; ++index) {
        if (ply > 1)
            pickBestMove(moves, index);
        TreeMove& move = moves[index];
        nextLine[ply + 1] = 0;
        if (dropsHopelessCaptures && standing.score + move.score < alpha)
            break;
        if (!move.flags.idem)
            searchMove(node, move, nextLine);
        if (timeout)
            return -plies[ply - 1].scoreTP;
        if (move.score <= best)
            continue;

        // The bonus makes the engine take a gain sooner rather than later.
        if (move.score > alpha && !move.flags.idem)
            move.score += node.depth;
        best = move.score;
        bestIndex = index;
        alpha = std::max(alpha, best);
        extendLine(bestLine, ply, move.code(), nextLine);
        if (ply > 1)
            continue;
        if (root().score < best) {
            std::rotate(moves.data(), &move, &move + 1);
            bestIndex = 0;
        }
        recordBestMove(best, bestLine);
    }

    if (node.depth > 0) {
        order.rememberBest(position, {.move = moves[bestIndex],
                                      .ply = ply,
                                      .depth = node.depth,
                                      .cutOff = best > beta,
                                      .mates = best > mateBound});
    }
    checkClock();
    return best;
}

/// Searches below one move, and writes its score and the best reply into it.
void Search::searchMove(const Node& node, TreeMove& move, Line& nextLine) {
    const int ply = node.ply;
    PlyState& state = plies[ply];
    state.flagEat = move.flags.capture;
    state.menacePawn = move.flags.menacePawn;
    state.scoreTP = move.score;

    const double gain = position.makeMove(move);
    const Node child{.ply = ply + 1,
                     .depth = std::max(node.depth - 1, 0),
                     .window = {-node.window.beta, -node.window.alpha},
                     .gain = gain,
                     .repetitions = ply < depth_Seek + 3 ? countRepetitions(position) : 0,
                     .ptValue = move.replay};
    move.score = -searchNode(child, nextLine);
    move.replay = nextLine[ply + 1];
    const bool pastFiftyMoves = position.nGameMoves() - position.fiftyMoves > 99;
    position.unmakeMove(move);

    if (std::abs(move.score) > mateBound) {
        // No drawing rule makes an illegal move legal, or outranks a mate.
        move.flags.idem = true;
        const bool stalemates = move.score == -noLegalMove(ply + 1) && state.flagCheck == 0;
        if (stalemates)
            move.score = specialScore;
    } else if (child.repetitions >= 2 || pastFiftyMoves) {
        move.flags.idem = true;
        move.score = specialScore;
    } else if (child.repetitions == 1) {
        move.score /= 2;
    }
}

void Search::checkClock() {
    // Reading the clock costs more than searching a node.
    constexpr int nodesPerReading = 1024;
    if (nodeCount++ % nodesPerReading == 0 && processorSeconds() - startTime > searchTimeout)
        timeout = true;
}

}  // namespace varnholt::chess
