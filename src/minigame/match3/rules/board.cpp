/*
 * Applies single changes to the grid of pieces and reports new, moved and removed pieces, points
 * and seconds to the listener. A new piece gets its id in `announce`, and a moving one is written
 * to its new cell by `glide`, which leaves the old cell to the caller. Falling, spawning, swapping
 * and the growth of chocolate are built from these two together with `kill` and `lift`.
 */
#include "minigame/match3/rules/board.h"

#include "platform/random.h"

#include <algorithm>

namespace varnholt::match3 {
namespace {

constexpr int bombPercentage = 9;
constexpr int growthTries = 10;

}  // namespace

Board::Board(const Scheduler& scheduler, Random& random, BoardListener& listener)
    : scheduler(scheduler), random(random), listener(listener) {}

bool Board::isMoving(const Jelly& jelly) const {
    // A timer of the glide's own length finds the piece arrived, whatever the rounding.
    return scheduler.now() + 1us < jelly.arrival;
}

bool Board::hasSpentBomb() const {
    return std::ranges::any_of(playArea, [this](Cell cell) {
        const Jelly* jelly = pieces.at(cell);
        return jelly && jelly->type == Kind::Bomb && jelly->bombTimer == 0;
    });
}

JellyId Board::place(Cell cell, Jelly jelly, Arrival arrival) {
    kill(cell);
    return pieces[cell].emplace(announce(jelly, cell, arrival)).id;
}

void Board::kill(Cell cell, int points, Departure departure) {
    const Jelly* jelly = pieces.at(cell);
    if (!jelly)
        return;
    // Points go first, because they name the piece by its id, which the listener may use only
    // until the removal. The lift comes last, since `jelly` points into the cell that it empties.
    if (points > 0)
        addScore(jelly->id, points);
    listener.jellyRemoved(jelly->id, departure);
    lift(cell);
}

void Board::exchange(Swap swap) {
    // A copy, because the first glide overwrites this cell. Both cells are overwritten, so nothing
    // has to be lifted. Neither may be empty, as `value` would throw.
    const Jelly first = pieces[swap.first].value();
    glide(pieces[swap.second].value(), swap.first);
    glide(first, swap.second);
}

void Board::updateCountDowns() {
    for (const Cell cell : playArea) {
        std::optional<Jelly>& bomb = pieces[cell];
        if (!bomb || bomb->type != Kind::Bomb)
            continue;
        // One more swap can slip in between a bomb's 0 and the end of the game.
        bomb->bombTimer = std::max(bomb->bombTimer - 1, 0);
        listener.updateCountDown(bomb->id, bomb->bombTimer);
    }
}

void Board::addScore(JellyId id, int points, Millis delay) {
    score += points;
    listener.scoreAdded(id, points, delay);
}

void Board::addTime(Cell cell, int seconds) {
    if (status != Status::Playing)
        return;
    timeLeft += seconds;
    listener.timeAdded(cell, seconds);
}

int Board::applyGravity() {
    int moved = 0;
    for (int x = firstLine; x <= lastLine; ++x) {
        // From the bottom up, so that a cell just vacated can be filled in the same pass. With a
        // hole in row 10, the piece of row 9 drops into it, then that of row 8 into row 9, one
        // cell each.
        for (Cell cell{x, lastLine}; cell.y >= firstLine; --cell.y) {
            // Null for chocolate, which therefore never falls and holds up what is above it.
            const Jelly* above = pieces.jellyAt(cell + upwards);
            if (above && isValid(cell) && !pieces.at(cell)) {
                glide(*above, cell);
                lift(cell + upwards);
                ++moved;
            }
        }
    }
    // After the falls, so that a top cell vacated just now is refilled at once. Every spawn cell
    // of the layout has a playing cell below it, which is why `isValid` is not asked.
    for (const Cell cell : playArea) {
        if (isSpawn(cell + upwards) && !pieces.at(cell)) {
            glide(announce(getSpawn(), cell + upwards), cell);
            ++moved;
        }
    }
    return moved;
}

Jelly Board::getSpawn() {
    const bool isBomb =
        random.between(1, 100) <= bombPercentage && status == Status::Playing && canSpawnBombs;
    return newJelly(random.between(1, colours), isBomb ? Kind::Bomb : Kind::Plain, random);
}

Jelly Board::announce(Jelly jelly, Cell cell, Arrival arrival) {
    // Ids count up from 1 and are not reused within a game. Storing the piece is left to the
    // caller.
    jelly.id = ++lastId;
    listener.jellyAdded(jelly, cell, arrival);
    return jelly;
}

void Board::glide(Jelly jelly, Cell to) {
    jelly.arrival = scheduler.now() + stepTime;
    pieces[to] = jelly;
    listener.jellyMoved(jelly.id, to);
}

void Board::addChocolate() {
    // It stays out of the grid, so that the centre goes on dropping new pieces.
    announce(newJelly(chocolateColour, Kind::Chocolate, random), centreCell);
    hasCentreChocolate = true;
    removedChocolateThisMove = false;
}

void Board::growChocolate() {
    if (!hasCentreChocolate || removedChocolateThisMove)
        return;
    for (const Cell source : randomScan(random)) {
        // The centre is tested by position, because its chocolate is not in the grid.
        if (source != centreCell && !isChocolate(source))
            continue;
        // A drawn neighbour may be a hole or chocolate already. After ten misses the next source
        // has its turn, so a move can also pass without growth.
        for (int tries = 0; tries < growthTries; ++tries) {
            const Cell neighbour = source + _upDownLeftRight[random.between(0, 3)];
            if (pieces.jellyAt(neighbour)) {
                place(neighbour, newJelly(chocolateColour, Kind::Chocolate, random));
                return;
            }
        }
    }
}

void Board::processNonJelly(Cell cell) {
    if (!isChocolate(cell))
        return;
    listener.animateFrags(cell);
    kill(cell);
    removedChocolateThisMove = true;
}

bool Board::isChocolate(Cell cell) const {
    return pieces.at(cell) && !pieces.jellyAt(cell);
}

}  // namespace varnholt::match3
