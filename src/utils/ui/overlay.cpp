/*
 * Gives an overlay its own group and scope, fits that group to a changed window, and passes
 * requests to close on to the scene manager, which does the hiding.
 */
#include "utils/ui/overlay.h"

#include "platform/display/display.h"
#include "utils/ui/scenemanager.h"

#include <algorithm>

namespace varnholt {

Overlay::Overlay(GameContext& game, std::string name)
    : name(std::move(name)), game(game), kit(game.kit), view(game.display.stage().addGroup()),
      scope(game.display.scheduler()), laidOutFor(kit.screen()) {}

Overlay::~Overlay() {
    view->remove();
}

void Overlay::onResize() {
    const Screen now = kit.screen();
    // Measured against the window at construction, so repeated resizes do not add up. From 1000
    // wide to 800 the scale is 0.8, and the position of 0.2 times the centre keeps the centre in
    // place.
    const double scale = std::min({1.0, now._w / laidOutFor._w, now._h / laidOutFor._h});
    view->setScale(scale);
    view->setPosition(now.centre() * (1 - scale));
}

bool Overlay::isOpen() const {
    return game.scenes.current.get() == this;
}

void Overlay::close(OverlayResult result) {
    if (isOpen())
        game.scenes.hideOverlay(std::move(result));
}

void Overlay::closeDuringDrag(OverlayResult result) {
    if (isOpen())
        game.scenes.hideOverlay(std::move(result), true);
}

}  // namespace varnholt
