/*
 * Runs one game as a chain of timed steps on the board. A swap closes the input through `isOpen`
 * and is tested once its pieces have arrived; `checkBoard` then clears matches, sets off special
 * pieces and lets the rest fall, again and again, until the board is quiet and `moveCompleted`
 * opens the input. Beside this chain, `enterFrame` counts the time and flashes hints. Every end
 * passes through `endLevel`, which waits for open input, sets off the special pieces that are left
 * by the same chain, and leads to `lost`.
 */
#include "minigame/match3/rules/round.h"

#include "core/console.h"
#include "minigame/match3/rules/deal.h"
#include "platform/services/clock.h"

#include <algorithm>

namespace varnholt::match3 {
namespace {

// A little longer than the glide, so that both pieces have arrived when the swap is tested.
constexpr Millis swapTestDelay = stepTime + 30ms;
constexpr Millis bonusScoreDelay = 500ms;
constexpr Millis endRetryDelay = 250ms;

constexpr int chocolateSecond = 30;
/// The hint flashes in these idle seconds; then the count starts again.
constexpr int firstHintSecond = 5;
constexpr int lastHintSecond = 7;

int bonusScore(const Jelly& bonus) {
    if (bonus.isStriped())
        return _score.striped;
    return bonus.isDiamond() ? _score.diamond : _score.wrapped;
}

}  // namespace

Round::Round(Scheduler& scheduler, const Clock& clock, Random& random, const Console& console,
             BoardListener& listener)
    : clock(clock), random(random), console(console), listener(listener),
      state(scheduler, random, listener), scope(scheduler) {}

void Round::start(const Grid& pieces) {
    Shuffle deal{pieces, !isDeadlocked(pieces)};
    if (!deal.isPlayable) {
        console.print("start is deadlock");
        deal = shuffleJellies(pieces, random);
    }
    for (const Cell cell : playArea)
        if (const Jelly* piece = deal.grid.at(cell))
            state.place(cell, *piece);

    setStatus(Status::Playing);
    gameHighPrecisionTime = scope.now();
    lastSecondSeen = clock.epochSeconds();
    // Must come before `endInDeadlock`, since `endLevel` puts itself off while the input is
    // closed.
    isOpen = true;
    scope.onFrame([this] { enterFrame(); });
    if (!deal.isPlayable)
        endInDeadlock();
}

void Round::beginMove(Swap swap) {
    if (!isOpen || !state.grid().jellyAt(swap.first) || !state.grid().jellyAt(swap.second))
        return;
    isOpen = false;
    state.removedChocolateThisMove = false;
    // The swap moves pieces, so the cells of the old hint may no longer make a line.
    hintMove.clear();
    lastMoveOrientation = swap.orientation();
    state.exchange(swap);
    scope.after(swapTestDelay, [this, swap] { testSwap(swap); });
}

void Round::testSwap(Swap swap) {
    const Grid& grid = state.grid();
    const bool isSpecial = isSpecialSwap(*grid.at(swap.first), *grid.at(swap.second));
    const std::vector<Match> matches = matchesOfSwap(grid, swap);
    // A swap that achieves nothing glides back. It costs no bomb a count and leaves the idle
    // seconds running.
    if (!isSpecial && matches.empty()) {
        state.exchange(swap);
        scope.after(2 * stepTime, [this] { isOpen = true; });
        return;
    }
    timeSinceLastMove = 0;
    // Bombs count before the matches are cleared, but a spent one is looked for only in `settle`.
    state.updateCountDowns();
    if (isSpecial)
        checkSoon(newSpecials().processSwap(swap), true);
    else
        checkBoard(matches);
}

void Round::checkBoard(const std::vector<Match>& matches) {
    timeSinceLastMove = 0;
    listener.resetFlash();
    if (const std::vector<Cell> matched = clearMatches(matches); !matched.empty()) {
        checkSoon(newSpecials().processList(matched), true);
        return;
    }
    // Reached only when no special piece was matched, so bonuses wait in `cachedAdd` while effects
    // go off. They are placed before the fall, or other pieces could drop into their cells.
    createBonuses();
    settle(state.applyGravity());
}

void Round::checkSoon(Millis delay, bool withMatching) {
    // The scan runs when the timer fires, and so sees the grid as it is then. Without matching,
    // the check only places bonuses and lets pieces fall.
    scope.after(delay, [this, withMatching] {
        checkBoard(withMatching ? scanMatches(state.grid()) : std::vector<Match>());
    });
}

/// Clears the plain pieces, and gives the cells of the special ones.
std::vector<Cell> Round::clearMatches(const std::vector<Match>& matches) {
    // All bonuses are noted before anything is cleared, because each takes its colour from the
    // piece in the match's first cell. The matches must therefore come from the grid as it stands.
    for (const Match& match : matches) {
        const Cell cell = match.cells.front();
        const Kind bonus = match.bonus(lastMoveOrientation);
        if (bonus != Kind::Plain && state.status == Status::Playing)
            cachedAdd[cell] = newJelly(state.grid().at(cell)->colour, bonus, random);
    }

    std::vector<Cell> specialCells;
    // Matches may share cells. One that an earlier match has cleared is empty by now, and scores
    // only once.
    for (const Match& match : matches) {
        for (const Cell cell : match.cells) {
            const Jelly* jelly = state.grid().at(cell);
            if (jelly && jelly->isSpecial()) {
                specialCells.push_back(cell);
            } else if (jelly) {
                state.kill(cell, _score.normal);
                listener.cellCleared(cell);
                for (const CellOffset step : _upDownLeftRight)
                    state.processNonJelly(cell + step);
            }
        }
    }
    return specialCells;
}

void Round::createBonuses() {
    for (const Cell cell : playArea) {
        // The entry is emptied even if the bonus cannot be placed, so none is left for a later
        // check. A bonus may replace a plain piece or fill a hole, but not oust a special piece or
        // chocolate.
        const std::optional<Jelly> bonus = std::exchange(cachedAdd[cell], std::nullopt);
        if (!bonus)
            continue;
        if (const Jelly* piece = state.grid().at(cell); piece && piece->type != Kind::Plain)
            console.print("cannot spawn a bonus jelly");
        else
            state.addScore(state.place(cell, *bonus), bonusScore(*bonus), bonusScoreDelay);
    }
}

Specials& Round::newSpecials() {
    // A new effect will change the board, so an earlier quiet check no longer counts.
    quietCheckPending = false;
    return specials.emplace_back(state, scope.scheduler(), random, listener);
}

void Round::settle(int moved) {
    bombEndsGame = bombEndsGame || state.hasSpentBomb();
    // A move ends after two quiet checks in a row. If 3 pieces move, the next check only lets them
    // fall on; once 0 move, the one after it looks for matches as well, and if again 0 move, the
    // move is complete.
    const bool wasQuiet = std::exchange(quietCheckPending, moved == 0);
    // An effect that came after the move would leave holes, or points after the final score.
    if (wasQuiet && moved == 0 && std::ranges::none_of(specials, &Specials::isSpreading))
        moveCompleted();
    else
        checkSoon(stepTime, moved == 0);
}

void Round::moveCompleted() {
    quietCheckPending = false;
    specials.clear();
    if (state.status == Status::Ending) {
        setStatus(Status::Ended);
        lost.emit();
        return;
    }

    // Growth comes before the deadlock test, because it can take away the last possible move.
    state.growChocolate();
    if (isDeadlocked(state.grid()))
        shuffleBoard();
    if (bombEndsGame) {
        state.canSpawnBombs = false;
        console.print("BOMB ENDS GAME");
        endLevel();
    }
    // Also after a shuffle, whose pieces may be swapped while they fly in. An end asked for above
    // waits for this, and comes at its next try.
    isOpen = true;
}

void Round::shuffleBoard() {
    const Shuffle shuffle = shuffleJellies(state.grid(), random);
    for (const Cell cell : playArea) {
        if (const Jelly* jelly = shuffle.grid.jellyAt(cell)) {
            // Removed here and not by `place`, which would report an ordinary `Kill` instead of
            // `FlyOut`.
            state.kill(cell, 0, Departure::FlyOut);
            state.place(cell, *jelly, Arrival::FlyIn);
        }
    }
    // Moves are open again when the move that led here completes. A later opening of its own
    // would come in the middle of the next move.
    if (!shuffle.isPlayable)
        endInDeadlock();
}

void Round::enterFrame() {
    if (state.status != Status::Playing)
        return;
    const std::int64_t second = clock.epochSeconds();
    // Adds one each time the clock shows a new second, however many frames fall into it. The hint
    // flashes at counts 5, 6 and 7, and then the count returns to 0.
    if (std::exchange(lastSecondSeen, second) != second && ++timeSinceLastMove >= firstHintSecond)
        highlightMove();
    countDown();
}

void Round::countDown() {
    if (scope.now() - gameHighPrecisionTime > 1s + 1us) {
        gameHighPrecisionTime = scope.now();
        state.timeLeft = std::max(state.timeLeft - 1, 0);
        // Counts seconds played, not seconds left, so time won in between does not put the
        // chocolate off.
        if (++secondsPlayed == chocolateSecond)
            state.addChocolate();
    }
    if (state.timeLeft > 0)
        return;
    // A move that is still running may win seconds, and then the game goes on.
    state.canSpawnBombs = false;
    // No retry is needed while a move runs: the time is tested again on the next frame.
    if (isOpen) {
        console.print("OUT OF TIME");
        endLevel();
    }
}

void Round::highlightMove() {
    const Grid& grid = state.grid();
    // Kept between flashes, so that the same pieces flash each time. The random scan varies which
    // move is shown.
    if (hintMove.empty())
        hintMove = findMove(grid, randomScan(random));
    if (std::ranges::all_of(hintMove, [&](Cell cell) { return grid.at(cell) != nullptr; }))
        for (const Cell cell : hintMove)
            listener.flash(grid.at(cell)->id);
    if (timeSinceLastMove >= lastHintSecond) {
        timeSinceLastMove = 0;
        hintMove.clear();
    }
}

void Round::endInDeadlock() {
    console.print("DEADLOCK ENDS GAME");
    endLevel();
}

/// Never cuts a move short.
void Round::endLevel() {
    // A second request replaces the waiting one, so only one retry is pending.
    endGameTimer.cancel();
    if (!isOpen) {
        endGameTimer = scope.after(endRetryDelay, [this] { endLevel(); });
        return;
    }
    isOpen = false;
    // Set before the effects start: from here on matches earn no bonuses, no new bombs drop and
    // the clock stands still.
    setStatus(Status::Ending);
    animateEndOfLevel();
}

// With 4 special pieces left, they go off after 250 + 4 * 50 = 450 ms, and `moveCompleted` emits
// `lost` once the board is quiet. With none, it is emitted at once.
void Round::animateEndOfLevel() {
    std::vector<Cell> left;
    for (const Cell cell : playArea)
        if (const Jelly* piece = state.grid().at(cell); piece && piece->isSpecial())
            left.push_back(cell);
    if (left.empty())
        lost.emit();
    else
        scope.after(250ms + 50ms * left.size(),
                    [this, left] { checkSoon(newSpecials().processList(left), true); });
}

void Round::setStatus(Status status) {
    // In the order of `Status`, whose value is the index. `at` throws for a status without a name.
    constexpr std::array names{"loading", "playing", "ending", "ended"};
    state.status = status;
    console.print(std::string("game state: ") + names.at(static_cast<std::size_t>(status)));
}

}  // namespace varnholt::match3
