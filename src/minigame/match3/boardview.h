#pragma once

#include "minigame/match3/jellyview.h"

#include <map>

namespace varnholt::match3 {

/// Shows one game; its origin is the middle of the board. Removing it ends all its effects.
/// boardview.cpp holds the pieces and the numbers, boardeffects.cpp the fireworks.
class BoardView : public Group, public BoardListener {
public:
    /// The seconds that are won fly to `clockPosition`, in its own coordinates.
    BoardView(Display& display, const ui::Kit& kit, Random& random, Vec2 clockPosition);

    void jellyAdded(const Jelly& jelly, Cell cell, Arrival arrival) override;
    void jellyMoved(JellyId id, Cell to) override;
    void jellyRemoved(JellyId id, Departure departure) override;
    void updateCountDown(JellyId id, int bombTimer) override;
    void flash(JellyId id) override;
    void resetFlash() override;
    void scoreAdded(JellyId id, int points, Millis delay) override;
    void timeAdded(Cell cell, int seconds) override;

    void cellCleared(Cell cell) override;
    void animateStriped(Cell cell, Orientation direction, std::optional<int> colour) override;
    void animateWrapped(Cell cell, std::optional<int> colour, int radius) override;
    void animateDiamondSpawn(Cell from, Cell to) override;
    void animateDiamondDestroy(const Jelly& jelly, Cell cell) override;
    void animateFrags(Cell cell) override;
    void shakeJellyGroup(Shake strength) override;

private:
    void showScore(Cell cell, int points);
    int colourOrAny(std::optional<int> colour);
    Handle<Image> addFragment(const std::string& word, int number, Cell cell);
    void addLightning(Vec2 from, Vec2 to);

    const ui::Kit& kit;
    Random& random;
    Vec2 clockPosition;
    /// The layers, from the bottom.
    Handle<Group> backgroundDisplayGroup = addGroup();
    Handle<Group> backgroundEmitterDisplayGroup = addGroup();
    Handle<Group> jellyDisplayGroup = addGroup();
    Handle<Group> emitterDisplayGroup = addGroup();
    Handle<Group> overlayDisplayGroup = addGroup();
    std::map<JellyId, Handle<JellyView>> jellies;
    bool isShaking = false;
};

}  // namespace varnholt::match3
