#pragma once

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "support/screenstage.h"

namespace varnholt::test {

/// A loaded city on the screen, without the map scene: flat, bare land, all of it unlocked, with
/// tile (100, 100) in the middle.
class ViewStage : public ScreenStage {
public:
    explicit ViewStage(int pixelWidth = 960, int pixelHeight = 540);

    GameStats& stats = game.gameStats;
    City city{stats,        game.catalogue,      game.goals,          game.language,
              game.console, display.scheduler(), game.services.random};
    CityView view{city, kit, root};
    const MapLayers& layers = view.layers;

    /// Puts a confirmed building there and draws it, without asking whether it fits.
    Building& put(int x, int y, std::string_view id);
    void layRoad(const TileArea& area);
    void layPath(const TileArea& area);
    void flood(const TileArea& area);
    /// Brings the route codes and footprints up to date, and the view.
    void rebuild();

    /// Puts the tile exactly in the middle of the screen.
    void lookAt(int x, int y, double zoom = defaultZoom);
    /// Where a point of the map is on the screen.
    Vec2 onScreen(Vec2 point) const { return layers.masterDisplayGroup->localToContent(point); }
};

}  // namespace varnholt::test
