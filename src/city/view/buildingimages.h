#pragma once

#include "city/model/buildingid.h"
#include "city/view/texturecaches.h"
#include "core/catalogue.h"
#include "platform/display/emitter.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

#include <memory>

namespace varnholt {

/// A building as the menus show it, standing on its origin and squashed like the map.
class BuildingImage : public Group {
public:
    using Group::Group;

    Handle<Image> image;
    /// The ground under it, for a kind that has one.
    Handle<Group> base;
    /// Its smoke or steam, for a kind that has some.
    Handle<Emitter> emitter;
};

struct BuildingImageOptions {
    bool noEmitter = false;
    bool withMask = false;
    /// For the emitter only: the caller flips the parent.
    bool mirror = false;
};

/// What the map draws of one kind of building, found by name once, where the kind is first met:
/// a tile that comes into view for the first time takes it from here.
struct KindLook {
    struct Animation {
        SheetPtr sheet;
        Sequence sequence;
        Vec2 offset;
    };
    struct Smoke {
        /// Already fitted to the kind's size.
        EffectFile settings;
        Vec2 position;
    };

    /// The kind's picture, or the stand-in's where it has none.
    PicturePtr texture;
    bool isStandIn = false;
    /// Of the picture shown.
    BuildingDimensions info;
    std::vector<Animation> animations;
    std::optional<Smoke> smoke;
    /// Asked for with the first touch rectangle, as a kind that is only ever seen locked needs
    /// none.
    std::optional<PicturePtr> mask;
};

/// The five texture caches, and the pictures of buildings that are made from them, for the map and
/// for the menus alike. It needs no city.
class BuildingImages {
public:
    /// The tree that is shown for a building without a picture.
    static constexpr std::string_view standIn = "t1";

    BuildingImages(Display& display, const AssetsManager& assetsManager, const Catalogue& catalogue,
                   const GameStats& gameStats);

    TextureBuffer textureBuffer;
    WayBuffer roadsBuffer;
    WayBuffer pathsBuffer;
    PropsBuffer propsBuffer;
    GroundBuffer groundBuffer;

    /// Ground, docked ship, picture, running animations and smoke. An unknown id gives a tree.
    Handle<BuildingImage> getBuildingImage(std::string_view id, Group& parent,
                                           const BuildingImageOptions& options = {});
    /// Has the picture that `getBuildingImage` shows decoded ahead, for a parent scaled by `scale`.
    void expectBuildingImage(std::string_view id, double scale);
    /// No, one or two sprites, placed for a group whose origin is the anchor tile's centre. The
    /// caller plays them.
    std::vector<Handle<Sprite>> getBuildingAnimation(std::string_view id, Group& parent) const;
    /// Placed from the picture's bottom centre; empty for a kind without one. Its particles are
    /// scaled with the parent.
    Handle<Emitter> getBuildingEmitter(std::string_view id, Group& parent,
                                       bool mirror = false) const;

    /// As `getBuildingImage` would find it for the map; kept until the textures are destroyed, or
    /// until the next call for a kind that the catalogue lacks.
    KindLook& lookOf(const BuildingId& id);
    /// The running animations and smoke of a look, as `getBuildingAnimation` and
    /// `getBuildingEmitter` make them.
    static std::vector<Handle<Sprite>> addAnimations(const KindLook& look, Group& parent);
    static Handle<Emitter> addSmoke(const KindLook& look, Group& parent, bool mirror);

    /// A diamond of `size` by `size` tiles around the group's origin. `ground` is "water" or the
    /// number of a ground type, as in a specification's `tile`.
    Handle<Group> drawGroundPolygon(Group& parent, std::string_view ground, int size = 1,
                                    const Effect& effect = {});
    Handle<Group> drawGroundPolygon(Group& parent, int groundType, int size = 1,
                                    const Effect& effect = {});

    /// The caches' five lines for the console.
    std::vector<std::string> debug() const;

private:
    std::vector<KindLook::Animation> animationsOf(std::string_view id) const;
    std::optional<KindLook::Smoke> smokeOf(std::string_view id) const;
    KindLook findLook(std::string_view id);

    Display& display;
    const Catalogue& catalogue;
    /// By the kind's index in the catalogue.
    std::vector<std::unique_ptr<KindLook>> looks;
    KindLook foreignLook;
    int looksOfGeneration = 0;
};

}  // namespace varnholt
