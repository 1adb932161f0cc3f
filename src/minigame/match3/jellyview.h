#pragma once

#include "minigame/match3/rules/listener.h"
#include "utils/ui/kit.h"

namespace varnholt::match3 {

/// The word with which the frames of a colour from 1 to `colours` begin.
std::string getColourName(int colour);

/// The picture of a piece, with all that it does by itself.
class JellyView : public Group {
public:
    /// `layer` is the group that it is put into; a bomb's ring goes to the back of it.
    JellyView(Display& display, const ui::Kit& kit, Group& layer, const Jelly& jelly, Cell cell);

    /// While it glides, the cell that it left.
    Cell cell() const { return restingCell; }

    void glideTo(Cell target);
    /// Comes in from beyond its side of the board.
    void flyIn();
    /// Leaves the board and removes itself.
    void depart(Departure departure);

    /// The hint's blink.
    void flash();
    void resetFlash();
    void updateCountDown(int bombTimer);
    /// Shakes, glows and spins up for `diamondDestroyTime`.
    void overload();

private:
    void addFuse(int bombTimer);
    void addRing(const ui::Kit& kit, Group& layer);
    void kill();
    /// A point off the board: `reach` for each cell that it lies from the centre.
    Vec2 outwards(Vec2 reach) const;

    Kind type;
    Cell restingCell;
    Cell targetCell;
    /// Scaled by the hint, so that this does not fight with a bomb's throb.
    Handle<Group> body;
    Handle<Image> picture;
    Handle<Text> countDown;
    Task glide;
    Task throb;
    Task throbGlow;
    bool isFlashing = false;
};

}  // namespace varnholt::match3
