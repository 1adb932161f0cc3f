#pragma once

#include "scenes/level/interaction.h"

namespace varnholt {

struct LevelContext;

// What the bottom bar's buttons do, where that is more than opening an overlay. Each first tests
// whether it may act.

void onBuildButtonPress(LevelContext& level);
void onToolButtonPress(LevelContext& level, UiMode tool);
void onWarehouseButtonPress(LevelContext& level);
void onScreenshotButtonPress(LevelContext& level);
void onNewPlayerGuidebuttOnPress(LevelContext& level);
/// Also acts during a visit, from the visit bar.
void onLeaderboardButtonPress(LevelContext& level);

constexpr bool isTaughtByTutorial(UiMode tool) {
    return tool == UiMode::Road || tool == UiMode::Path;
}
/// Whether the tools column may open: after the first-load tutorial, and at its road step.
bool canUseTools(const LevelContext& level);

}  // namespace varnholt
