#pragma once

#include "platform/display/display.h"

namespace varnholt {

/// The layers that neither pan nor zoom, from the bottom up. They lie above the world group.
struct ScreenLayers {
    explicit ScreenLayers(Group& scene)
        : weatherDisplayGroup(scene.addGroup()), uiDisplayGroup(scene.addGroup()),
          tutorialDisplayGroup(scene.addGroup()), screenCaptureDisplayGroup(scene.addGroup()),
          popupDisplayGroup(scene.addGroup()),
          meterDisplayGroup(scene.display().stage().addGroup()) {
        uiDisplayGroup->alpha = 0;
        tutorialDisplayGroup->alpha = 0;
    }

    const Handle<Group> weatherDisplayGroup;
    /// The heads-up display, the message bar, the tool bar and the visit bar.
    const Handle<Group> uiDisplayGroup;
    const Handle<Group> tutorialDisplayGroup;
    /// The blurred still of the city behind overlays.
    const Handle<Group> screenCaptureDisplayGroup;
    /// The level-up reward and the daily bonus.
    const Handle<Group> popupDisplayGroup;
    /// The developers' meters, which lie above the overlays too.
    const Handle<Group> meterDisplayGroup;
};

}  // namespace varnholt
