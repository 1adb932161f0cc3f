#pragma once

#include "minigame/match3/rules/listener.h"
#include "minigame/match3/rules/matches.h"

namespace varnholt::match3 {

/// `Ending` lasts while the special pieces that were left go off.
enum class Status { Loading, Playing, Ending, Ended };

/// The state of one game, and the single changes that can be made to it. Each happens at once and
/// is told to the listener; Round and Specials decide when.
class Board {
public:
    Board(const Scheduler& scheduler, Random& random, BoardListener& listener);

    Status status = Status::Loading;
    int score = 0;
    /// Whole seconds.
    int timeLeft = 60;
    bool canSpawnBombs = true;
    bool removedChocolateThisMove = false;

    const Grid& grid() const { return pieces; }
    bool isMoving(const Jelly& jelly) const;
    bool hasSpentBomb() const;

    /// Puts a new piece on a playing cell. One that stood there goes without points.
    JellyId place(Cell cell, Jelly jelly, Arrival arrival = Arrival::InPlace);
    /// Removes the piece on a cell, if there is one.
    void kill(Cell cell, int points = 0, Departure departure = Departure::Kill);
    /// Takes a piece out of the grid while the screen goes on showing it.
    void lift(Cell cell) { pieces[cell].reset(); }
    /// Exchanges two pieces, which glide to their new cells.
    void exchange(Swap swap);
    /// Counts every bomb down by one.
    void updateCountDowns();

    void addScore(JellyId id, int points, Millis delay = {});
    /// Only while the game is being played.
    void addTime(Cell cell, int seconds);

    /// Lets every piece fall one cell that can, and drops new ones in. Gives how many moved.
    int applyGravity();

    /// Puts the unbreakable chocolate on the centre cell.
    void addChocolate();
    /// Turns one jelly beside the chocolate into more of it, unless some broke in this move.
    void growChocolate();
    /// Breaks the chocolate on a cell, if there is any.
    void processNonJelly(Cell cell);

private:
    Jelly getSpawn();
    Jelly announce(Jelly jelly, Cell cell, Arrival arrival = Arrival::InPlace);
    void glide(Jelly jelly, Cell to);
    bool isChocolate(Cell cell) const;

    const Scheduler& scheduler;
    Random& random;
    BoardListener& listener;
    Grid pieces;
    JellyId lastId = 0;
    bool hasCentreChocolate = false;
};

}  // namespace varnholt::match3
