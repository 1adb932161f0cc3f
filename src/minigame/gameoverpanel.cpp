/*
 * Builds the panel hidden, with its label, close cross and two buttons, and takes it round a cycle
 * of states. show() takes it from Hidden to Shown, and a chosen control takes it through Leaving
 * back to Hidden. The controls' actions all come from leavingFor(), which runs the game's own
 * action only after the fade.
 */
#include "minigame/gameoverpanel.h"

#include "utils/ui/button.h"
#include "utils/ui/panels.h"

namespace varnholt {
namespace {

constexpr Vec2 panelSize{500, 200};

}  // namespace

GameOverPanel::GameOverPanel(Display& display, const ui::Kit& kit, const GameOverOptions& options)
    : Group(display) {
    setPosition(kit.screen().centre());
    alpha = 0;
    // A shadow lifts it off the busy board.
    addRect({0, 2}, panelSize + Vec2{6, 8}, Colour::grey(0, 0.45), 13);
    addRect({}, panelSize, _uiFill, 10);
    kit.addLabel(*this, {0, -75}, kit.translate("GAME OVER"), 22, _uiColour3, {.width = 380});
    ui::addCloseCross(kit, *this, {270, -75}, leavingFor(options.onClose));

    const auto addButton = [&](std::string text, double x, const Action& choice) {
        ui::newButton(kit, *this,
                      {.position = {x, panelSize.y / 2},
                       .text = std::move(text),
                       .fontSize = options.buttonFontSize,
                       .onRelease = leavingFor(choice)});
    };
    addButton(kit.translate("CLOSE"), -125, options.onClose);
    addButton(kit.translate("PLAY"), 125, options.onPlay);
}

void GameOverPanel::show(Millis fadeTime) {
    if (state != State::Hidden)
        return;
    state = State::Shown;
    to({.time = fadeTime, .alpha = 1});
}

Action GameOverPanel::leavingFor(Action choice) {
    return [this, choice = std::move(choice)] {
        // A second tap during the fade-out finds Leaving and is dropped, so a choice runs once for
        // each show().
        if (state != State::Shown)
            return;
        state = State::Leaving;
        // A fade-in that still runs would pull alpha against the fade-out.
        cancelTransitions();
        to({.time = 200ms, .alpha = 0, .easing = easing::inCubic, .onComplete = [this, choice] {
                // Set before the choice runs, so that the choice itself may lead to a new show().
                state = State::Hidden;
                choice();
            }});
    };
}

}  // namespace varnholt
