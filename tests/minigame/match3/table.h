/*
 * Runs a round without a screen: the table owns the scheduler, clock, random numbers and console
 * that the round works with, and passes itself as the listener. While a test plays swaps and
 * advances time frame by frame, the round's calls fill the records that the test then reads. Some
 * calls also check themselves, such as that a piece is added once and removed only while shown.
 */
#pragma once

#include "boards.h"
#include "core/console.h"
#include "minigame/match3/rules/round.h"
#include "platform/random.h"
#include "platform/services/clock.h"

#include <gtest/gtest.h>

#include <map>

namespace varnholt::match3 {

/// A round with a stand-in for its screen, which keeps track of what it is told.
struct Table final : BoardListener {
    explicit Table(const Grid& pieces, std::uint64_t seed = 1) : random(seed) {
        // Connected before the start, so that no loss can go unrecorded.
        whenLost = round->lost.connect([this] { finalScores.push_back(board().score); });
        round->start(pieces);
    }
    explicit Table(const std::string& pieces) : Table(boardWith(pieces)) {}

    void jellyAdded(const Jelly& jelly, Cell cell, Arrival arrival) override {
        EXPECT_TRUE(shown.emplace(jelly.id, cell).second);
        if (isSpawn(cell) && jelly.isJelly()) {
            // Only the first spawned jelly sets these two: value_or keeps what is already there,
            // so with 30 points at the first spawn and 90 at a later one, 30 stays.
            scoreBeforeRefill = scoreBeforeRefill.value_or(board().score);
            secondsBeforeRefill = secondsBeforeRefill.value_or(secondsWon);
            spawned.push_back(jelly.type);
        } else if (arrival == Arrival::FlyIn) {
            ++flownIn;
        } else if (board().status != Status::Loading) {
            made.emplace_back(jelly.type, cell);
        }
    }
    void jellyMoved(JellyId id, Cell to) override { shown.at(id) = to; }
    void jellyRemoved(JellyId id, Departure) override { EXPECT_EQ(shown.erase(id), 1U); }
    void updateCountDown(JellyId, int bombTimer) override { countDowns.push_back(bombTimer); }
    void flash(JellyId id) override { flashed.push_back(shown.at(id)); }
    void scoreAdded(JellyId id, int points, Millis) override {
        // Points must be announced while their piece is still on the board, before its removal.
        EXPECT_TRUE(shown.contains(id));
        pointsOf[id] += points;
    }
    void timeAdded(Cell, int seconds) override { secondsWon += seconds; }

    const Board& board() const { return round->board(); }
    bool isOver() const { return !finalScores.empty(); }
    bool hasLogged(const std::string& line) const { return log.find(line) != std::string::npos; }

    /// Fails after ten seconds of game time.
    void waitUntil(const std::function<bool()>& isSo) {
        // The condition is asked before time moves, so one that already holds costs no frame.
        for (int frame = 0; !isSo(); ++frame) {
            ASSERT_LT(frame, 10 * framesPerSecond) << "waited in vain";
            time.advance();
        }
    }
    /// Swaps, and waits for the board to come to rest.
    void play(Swap swap) {
        round->beginMove(swap);
        // A swap that leaves the round ready to move returns at once; a lost round ends the wait
        // too.
        waitUntil([this] { return round->canMove() || isOver(); });
    }

    std::map<JellyId, Cell> shown;
    std::map<JellyId, int> pointsOf;
    std::vector<Kind> spawned;
    /// Bonus pieces and chocolate.
    std::vector<std::pair<Kind, Cell>> made;
    std::vector<int> countDowns;
    std::vector<Cell> flashed;
    int flownIn = 0;
    int secondsWon = 0;
    /// What the first move earned by itself, without the luck of the new pieces.
    std::optional<int> scoreBeforeRefill;
    std::optional<int> secondsBeforeRefill;
    std::vector<int> finalScores;
    std::string log;

    // The order matters: members are built from the top down and destroyed in reverse, so the
    // round finds all it refers to ready, and goes before them.
    Scheduler time;
    Clock clock{time, 0};
    Random random;
    Console console{[this](std::string_view line) { (log += line) += '\n'; }};
    std::optional<Round> round{std::in_place, time, clock, random, console, *this};
    Task whenLost;
};

}  // namespace varnholt::match3
