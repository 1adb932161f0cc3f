#pragma once

#include "platform/display/display.h"
#include "utils/ui/kit.h"

namespace varnholt::ui {

/// Calls `layOut(screen)` now, and after every resize for as long as the object lives.
template <class LayOut>
void followScreen(const Kit& kit, Node& object, LayOut layOut) {
    layOut(kit.screen());
    object.scope().listen(kit.display.resized, [&kit, layOut] { layOut(kit.screen()); });
}

}  // namespace varnholt::ui
