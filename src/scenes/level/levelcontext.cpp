/*
 * Both answers are worked out afresh on each call from the record, the scene manager and the
 * interaction, so no flag has to be kept in step.
 */
#include "scenes/level/levelcontext.h"

#include "core/gamestats.h"
#include "utils/ui/scenemanager.h"

namespace varnholt {

bool LevelContext::isPlayActive() const {
    return gameStats.loaded && gameStats.myMap && gameStats.canOnFrame;
}

bool LevelContext::isPlayerFree() const {
    return isPlayActive() && !scenes.isOverlay() && !interaction.hasTool();
}

}  // namespace varnholt
