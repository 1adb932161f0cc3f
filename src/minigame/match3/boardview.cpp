/*
 * Turns the game's events into pictures. Each piece on the board has a JellyView, kept in
 * `jellies` under its id from jellyAdded() to jellyRemoved(), and the events in between are passed
 * on to it. Score and time bonuses are loose pictures that remove themselves. An event for an id
 * that is not in the map makes at() throw.
 */
#include "minigame/match3/boardview.h"

#include "platform/display/display.h"

namespace varnholt::match3 {

BoardView::BoardView(Display& display, const ui::Kit& kit, Random& random, Vec2 clockPosition)
    : Group(display), kit(kit), random(random), clockPosition(clockPosition) {
    const auto frame = backgroundDisplayGroup->addImage("minigame/images/frame.png");
    frame->alpha = 0.6;
    jellyDisplayGroup->setMask(display.library().picture("minigame/images/framemask.png"),
                               frame->box());
}

void BoardView::jellyAdded(const Jelly& jelly, Cell cell, Arrival arrival) {
    // New pieces come out from under the chocolate of the centre, where the mask shows nothing.
    const bool isLid = cell == centreCell && !jelly.isJelly();
    // The lid lies in a layer above the pieces and outside the mask, so that they pass beneath it.
    Group& layer = isLid ? *emitterDisplayGroup : *jellyDisplayGroup;
    const auto view = layer.add<JellyView>(kit, layer, jelly, cell);
    if (arrival == Arrival::FlyIn)
        view->flyIn();
    jellies[jelly.id] = view;
}

void BoardView::jellyMoved(JellyId id, Cell to) {
    jellies.at(id)->glideTo(to);
}

void BoardView::jellyRemoved(JellyId id, Departure departure) {
    jellies.at(id)->depart(departure);
    // Only the entry goes at once; the view plays its departure and then removes itself.
    jellies.erase(id);
}

void BoardView::updateCountDown(JellyId id, int bombTimer) {
    jellies.at(id)->updateCountDown(bombTimer);
}

void BoardView::flash(JellyId id) {
    jellies.at(id)->flash();
}

void BoardView::resetFlash() {
    for (const auto& [id, view] : jellies)
        view->resetFlash();
}

void BoardView::scoreAdded(JellyId id, int points, Millis delay) {
    const Handle<JellyView> view = jellies.at(id);
    // The callback holds its own handle, since the piece may have left `jellies` by then. The cell
    // is read when the number appears, not when the points were won.
    if (delay > 0ms)
        scope().after(delay, [this, view, points] { showScore(view->cell(), points); });
    else
        showScore(view->cell(), points);
}

void BoardView::showScore(Cell cell, int points) {
    const auto popUp =
        kit.getImage(*overlayDisplayGroup, "score" + std::to_string(points), cellPosition(cell));
    popUp->setScale(0.65);
    popUp->to({.time = 750ms,
               .y = popUp->y - _gridH / 2,
               .alpha = 0,
               .easing = easing::inQuad,
               .removeAtEnd = true});
}

void BoardView::timeAdded(Cell cell, int seconds) {
    constexpr Millis flight = 2s;
    constexpr Millis fadeStart = 650ms;
    const auto bonus = kit.getImage(*this, "plus" + std::to_string(seconds), cellPosition(cell));
    bonus->alpha = 0;
    bonus->to({.time = 250ms, .alpha = 1});
    // With different easings for x and y the bonus flies in a curve, fast sideways at first and
    // fast up or down at the end.
    bonus->to({.time = flight, .x = clockPosition.x, .easing = easing::outSine});
    bonus->to({.time = flight, .y = clockPosition.y, .easing = easing::inSine});
    // Starts at 650 ms and lasts 1350 ms, so that it ends with the flight of 2 s and removes the
    // bonus at the clock.
    bonus->to({.time = flight - fadeStart,
               .delay = fadeStart,
               .scale = 0.1,
               .alpha = 0,
               .removeAtEnd = true});
}

}  // namespace varnholt::match3
