#pragma once

#include "platform/events.h"

#include <cstdint>

namespace varnholt {

struct Building;

/// What the rules ask of whoever draws the map. Without one the city runs unseen.
class MapListener {
public:
    virtual ~MapListener() = default;

    /// Every tile is about to be replaced: drop all pictures and empty the texture caches. The new
    /// map is built without any further call.
    virtual void clearWorld() {}
    /// The tile's ground, water, road, path or props changed.
    virtual void drawBackground(const Building&) {}
    /// A building was put on the tile.
    virtual void drawGraphic(const Building&) {}

    /// The building on the tile is about to go, and is still there. Its picture should go after
    /// `delayMs`, or at once when that is 0.
    virtual void removeGraphic(const Building&, [[maybe_unused]] int delayMs) {}
    /// The recalculation refreshed `warning` and `warningDisplayed` of a building that has, or had,
    /// a warning. The tile may never have been drawn.
    virtual void updateGraphic(const Building&) {}
    /// The recalculation passes every building once: a good moment to load its texture.
    virtual void preloadGraphic(const Building&) {}
    /// The tile's land was bought: sparkle, and draw its ground and building again.
    virtual void unlock(const Building&) {}
    /// Tiles were redrawn and a forced culling pass is due. Calls within one frame may be merged.
    virtual void preRender() {}
};

/// What the rules tell the scene, its tools and the traffic.
struct CityEvents {
    /// x, y, added: the tile is about to be edited, so record it in the undo cache. The handler may
    /// overwrite the tile with an earlier copy.
    Signal<int, int, bool> addMoveToCache;
    /// Play the placing sound. A bridge sends it once for each piece.
    Signal<> placed;
    /// x, y: show "can't build a bridge here" over the tile.
    Signal<int, int> bridgeRefused;

    /// The route codes of walkers, horses and animals are new.
    Signal<> transportationRebuilt;
    /// The route codes of boats and ships are new.
    Signal<> waterRebuilt;
    /// Everything that holds tiles of the old map must let go of them.
    Signal<> worldCleared;

    /// Whether a building lacks power, water, food or trash collection; once in every run.
    Signal<bool> cityAdvisorWarning;
    /// A full run's progress for the loading bar, once a frame, from 0 to
    /// `Recalculation::fullRunSteps`. The run ends in the frame of the last value.
    Signal<int> loadingProgress;
    /// A tutorial was completed and this much money has been added for it.
    Signal<std::int64_t> tutorialPaid;
};

}  // namespace varnholt
