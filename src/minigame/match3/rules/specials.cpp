/*
 * Sets off special pieces and spreads their effects over the board. A process function picks the
 * effect, which clears cells through clearCell and reaches further pieces either at once or
 * through later, whose timers belong to scope. The delay returned is built up in settleDelay while
 * those timers are being queued. Effects read the live grid to see what still stands, and snapshot
 * for the colour and kind of a piece that may be gone.
 */
#include "minigame/match3/rules/specials.h"

#include "platform/random.h"

#include <algorithm>

namespace varnholt::match3 {
namespace {

constexpr int effectSeconds = 2;
constexpr int diamondSeconds = 5;

constexpr int smallBlast = 1;
/// The only one that spares its corners.
constexpr int roundBlast = 2;
constexpr int diamondBlast = 3;

/// When the pieces that a diamond turns into special ones appear.
constexpr Millis transformTime = 200ms;

// The greater of the two distances, so that equal values form a square: (5, 3) seen from (3, 2)
// lies in ring 2.
int ringOf(Cell cell, Cell centre) {
    return std::max(std::abs(cell.x - centre.x), std::abs(cell.y - centre.y));
}

bool isInBlast(Cell cell, Cell centre, int radius) {
    const bool isCorner =
        std::abs(cell.x - centre.x) == radius && std::abs(cell.y - centre.y) == radius;
    return ringOf(cell, centre) <= radius && !(radius == roundBlast && isCorner);
}

}  // namespace

Specials::Specials(Board& board, Scheduler& scheduler, Random& random, BoardListener& listener)
    : board(board), random(random), listener(listener), snapshot(board.grid()), scope(scheduler) {}

Millis Specials::processList(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) {
        if (const Jelly* jelly = board.grid().at(cell); jelly && jelly->isDiamond()) {
            // Needs consume, without which clearCell leaves a diamond standing.
            clearCell(cell, true);
            fireWrapped(cell, diamondBlast);
        } else {
            setOff(cell);
        }
    }
    return settleDelay;
}

Millis Specials::processSwap(Swap swap) {
    const Jelly& a = *snapshot.at(swap.first);
    const Jelly& b = *snapshot.at(swap.second);
    // A floor for the branches that only raise the delay. fireRings, fireDiamond and fireCross
    // assign their own.
    settleDelay = stepTime;
    if (a.isDiamond() && b.isDiamond()) {
        fireRings(swap);
    } else if (a.isDiamond()) {
        fireDiamond(swap.first, swap.second);
    } else if (b.isDiamond()) {
        fireDiamond(swap.second, swap.first);
    } else if (a.isStriped() && b.isStriped()) {
        fireStriped(swap.first, a.direction());
        fireStriped(swap.second, b.direction());
        listener.shakeJellyGroup(Shake::Light);
    } else if (a.isStriped() || b.isStriped()) {
        fireCross(swap.second);
    } else {
        fireWrapped(swap.first, roundBlast);
        // The first blast has already queued this piece if it blasts. Firing it now sets lastFired
        // to its cell, and the queued call then returns early unless another cell has fired in
        // between.
        fireWrapped(swap.second, roundBlast);
    }
    return settleDelay;
}

/// A diamond goes only when it is consumed.
void Specials::clearCell(Cell cell, bool consume) {
    const Jelly* jelly = board.grid().jellyAt(cell);
    if (jelly && !board.isMoving(*jelly) && (consume || !jelly->isDiamond()))
        board.kill(cell, consume ? _score.diamond : _score.normal);
    board.processNonJelly(cell);
    if (isValid(cell))
        listener.cellCleared(cell);
}

void Specials::fireStriped(Cell cell, Orientation direction) {
    // The sides of a fireCross band lie outside the play area when its centre is at an edge.
    if (!isInPlayArea(cell) || lastFired == cell)
        return;
    lastFired = cell;
    listener.animateStriped(cell, direction, snapshot.getColour(cell));
    board.addTime(cell, effectSeconds);
    clearCell(cell);
    const bool isRow = direction == Orientation::Horizontal;
    sweep(cell, isRow ? toRight : downwards);
    sweep(cell, isRow ? toLeft : upwards);
}

void Specials::sweep(Cell from, CellOffset step) {
    // Pieces go 40 ms apart and gaps cost no time: three pieces go at 20, 60 and 100 ms, and the
    // board settles no sooner than 140.
    Millis clearTime = 20ms;
    for (Cell cell = from + step; isInPlayArea(cell); cell = cell + step) {
        if (!board.grid().at(cell))
            continue;
        later(clearTime, [this, cell] { setOffAndClear(cell); });
        clearTime += 40ms;
        settleNoSoonerThan(clearTime);
    }
}

void Specials::fireWrapped(Cell centre, int radius) {
    if (lastFired == centre)
        return;
    lastFired = centre;
    listener.shakeJellyGroup(Shake::Medium);
    showBlast(centre, radius);

    // Striped pieces in the blast fire at once, others that blast go one after another: two of
    // them at 2 and 3 times stepTime, and the delay becomes at least the latter.
    Millis chainTime = stepTime;
    for (const Cell cell : playArea) {
        const Jelly* piece = board.grid().at(cell);
        if (!piece || !isInBlast(cell, centre, radius))
            continue;
        if (cell != centre && piece->isStriped()) {
            fireStriped(cell, piece->direction());
        } else if (cell != centre && piece->blasts()) {
            chainTime += stepTime;
            // The caught piece takes over this radius, so one hit by a diamond's blast also
            // reaches 3 cells.
            later(chainTime, [this, cell, radius] { fireWrapped(cell, radius); });
        }
        clearCell(cell);
    }
    settleNoSoonerThan(chainTime);
}

void Specials::showBlast(Cell cell, int radius) {
    listener.animateWrapped(cell, snapshot.getColour(cell), radius);
    board.addTime(cell, effectSeconds);
}

void Specials::setOff(Cell cell) {
    const Jelly* piece = board.grid().at(cell);
    if (piece && piece->isStriped())
        fireStriped(cell, piece->direction());
    else if (piece && piece->blasts())
        fireWrapped(cell, smallBlast);
}

void Specials::setOffAndClear(Cell cell) {
    setOff(cell);
    clearCell(cell);
}

/// A wrapped piece with a striped one: three rows, then three columns.
void Specials::fireCross(Cell centre) {
    showBlast(centre, roundBlast);
    listener.shakeJellyGroup(Shake::Heavy);
    const auto fireBand = [&](Millis start, Orientation direction, Cell before, Cell after) {
        later(start, [this, centre, direction] { fireStriped(centre, direction); });
        for (const Cell side : {before, after})
            later(start + stepTime, [this, side, direction] { fireStriped(side, direction); });
    };
    fireBand(100ms, Orientation::Horizontal, centre + upwards, centre + downwards);
    // The centre can fire again here only if another cell, such as a side of the first band, has
    // fired since; otherwise lastFired stops it.
    fireBand(400ms, Orientation::Vertical, centre + toLeft, centre + toRight);
    settleDelay = 900ms;
}

/// Two diamonds: everything goes, ring by ring.
void Specials::fireRings(Swap swap) {
    // A cell 3 rings from the second diamond goes after 4 times stepTime. The two diamonds are
    // skipped here and consumed at once below.
    for (const Cell cell : playArea)
        if (const Jelly* piece = board.grid().at(cell); piece && !piece->isDiamond())
            later(stepTime * (1 + ringOf(cell, swap.second)),
                  [this, cell] { destroyInRing(cell); });
    clearCell(swap.first, true);
    clearCell(swap.second, true);
    settleDelay = 2s;
}

void Specials::destroyInRing(Cell cell) {
    if (const Jelly* jelly = board.grid().jellyAt(cell)) {
        listener.cellCleared(cell);
        listener.animateDiamondDestroy(*jelly, cell);
        // Holds the id, not the pointer, because lift takes the piece off the board before this
        // runs. The score is added only at that later time.
        later(diamondDestroyTime, [this, id = jelly->id] {
            board.addScore(id, _score.normal);
            listener.jellyRemoved(id, Departure::FlyOutDestroy);
        });
        board.lift(cell);
    }
    board.addTime(cell, effectSeconds);
}

/// A diamond with any other piece: all of that colour go, each in the manner of that piece.
void Specials::fireDiamond(Cell diamond, Cell partnerCell) {
    // From snapshot, because the loop can clear the partner's own cell while its colour and kind
    // are still needed.
    const Jelly& partner = *snapshot.at(partnerCell);
    clearCell(diamond, true);
    board.addTime(partnerCell, diamondSeconds);

    // Later than transformTime, so that a piece has turned special before it fires: three striped
    // ones appear at 200 ms, fire at 300, 350 and 400, and settleDelay is 600.
    Millis firesAt = 250ms;
    for (const Cell cell : playArea) {
        if (board.grid().getColour(cell) != partner.colour)
            continue;
        listener.animateDiamondSpawn(diamond, cell);
        firesAt += partner.isSpecial() ? 50ms : 25ms;
        if (partner.blasts())
            makeWrapped(cell, partner.colour, firesAt);
        else if (partner.isStriped())
            makeStriped(cell, partner.colour, firesAt);
        else
            later(firesAt, [this, cell] { setOffAndClear(cell); });
    }
    settleDelay = firesAt + 200ms;
}

void Specials::makeStriped(Cell cell, int colour, Millis firesAt) {
    clearCell(cell);
    const Orientation direction =
        random.between(1, 10) > 5 ? Orientation::Horizontal : Orientation::Vertical;
    later(transformTime, [this, cell, colour, direction] {
        board.place(cell, {colour, stripedKind(direction)});
    });
    later(firesAt, [this, cell, direction] { fireStriped(cell, direction); });
}

void Specials::makeWrapped(Cell cell, int colour, Millis firesAt) {
    later(transformTime, [this, cell, colour] {
        clearCell(cell);
        board.place(cell, {colour, Kind::Wrapped});
    });
    later(firesAt, [this, cell] { fireWrapped(cell, smallBlast); });
}

// Every timer must be queued here, or isSpreading would miss it. The count falls before the effect
// runs, so during the last effect it is 0 until that effect queues more.
void Specials::later(Millis delay, Action effect) {
    ++pending;
    scope.after(delay, [this, effect = std::move(effect)] {
        --pending;
        effect();
    });
}

void Specials::settleNoSoonerThan(Millis delay) {
    settleDelay = std::max(settleDelay, delay);
}

}  // namespace varnholt::match3
