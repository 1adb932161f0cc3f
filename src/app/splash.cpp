/*
 * Sets the logo and a line of text around the screen's centre and fades them in together from
 * transparent; a failure rewrites that same line, so nothing is added to the layout.
 */
#include "app/splash.h"

namespace varnholt {

Splash::Splash(Display& display, const ui::Kit& kit) : Group(display) {
    setPosition(kit.screen().centre());
    addImage("images/logo.png", {}, Vec2{240, 240});
    line = kit.addLabel(*this, {0, 150}, "TOLVANE GAME STUDIOS", 48, {},
                        {.width = 700, .font = _monserratLight});
    line->xScale = 0.6;
    line->yScale = 0.5;
    alpha = 0;
    to({.time = 500ms, .alpha = 1});
}

void Splash::showFailure() {
    line->setText("GAME CANNOT LOAD");
}

}  // namespace varnholt
