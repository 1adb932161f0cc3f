#pragma once

#include "platform/display/group.h"

#include <optional>

namespace varnholt {

struct BuildingSpec;
struct CityContext;

/// How large a building's picture is shown.
struct ThumbnailFit {
    /// It is scaled to this width...
    double width = 120;
    /// ...but is never higher than this.
    double height = 300;
    /// Scales of their own for footprints of one and of two tiles, which would look blown up.
    std::optional<double> oneTile;
    std::optional<double> twoTiles;

    double scaleOf(const BuildingSpec& spec) const;
    /// On the screen, where it is squashed like the map.
    double heightOf(const BuildingSpec& spec) const;
};

struct ThumbnailOptions {
    /// The middle of the picture's lower edge.
    Vec2 foot;
    ThumbnailFit fit;
    bool noEmitter = false;
    bool mirror = false;
    /// Smoke is cut away above this, in the parent's coordinates: a card's plume stays on the card.
    std::optional<double> plumeTop;
};

/// A building with its ground, its animations and its smoke.
Handle<Group> addThumbnail(CityContext& game, Group& parent, const BuildingSpec& spec,
                           const ThumbnailOptions& options);

/// Has its picture decoded ahead, for a thumbnail that will soon be shown.
void expectThumbnail(CityContext& game, const BuildingSpec& spec, const ThumbnailFit& fit);

/// The same around `centre` and without smoke, for a place in a list.
Handle<Group> addCentredThumbnail(CityContext& game, Group& parent, const BuildingSpec& spec,
                                  Vec2 centre, const ThumbnailFit& fit);

/// A building in the middle of a softly lit field, for the panels about one building.
Handle<Group> addStagedThumbnail(CityContext& game, Group& parent, const BuildingSpec& spec,
                                 Box field, const ThumbnailFit& fit, bool mirror = false);

/// Takes the colour out of a picture and all its parts, as for a building that is locked.
void greyOut(Node& picture);

}  // namespace varnholt
