#include "city/view/buildingimages.h"

#include "city/view/shading.h"
#include "core/catalogue.h"
#include "core/constants.h"
#include "platform/display/display.h"
#include "platform/display/emitter.h"

#include <algorithm>
#include <charconv>

namespace varnholt {

namespace {

struct DockedShip {
    std::string_view dock;
    std::string_view frame;
    Vec2 position;
    bool isInFront;
};

constexpr std::array<DockedShip, 4> dockedShips{{{"i38", "ship7", {5, -45}, true},
                                                 {"i39", "ship3", {0, -90}, false},
                                                 {"i40", "ship5", {50, -75}, false},
                                                 {"i41", "ship1", {-50, -60}, true}}};

// Called once before and once after the building's picture is added, so that the ship lies behind
// or in front of it. Kinds without a row in the table, and a missing sheet, add nothing.
void addDockedShip(Group& group, std::string_view id, bool isInFront) {
    for (const DockedShip& ship : dockedShips)
        if (ship.dock == id && ship.isInFront == isInFront)
            if (const SheetPtr sheet =
                    group.display().library().sheet("images/assets/vehicles.png"))
                group.addImage(sheet->frame(ship.frame), ship.position)->setScale(0.5);
}

/// The effect files are made for large works; a building of one tile has a plume of its own.
void fitToOneTile(EffectFile& effect, std::string_view name) {
    // Effects with any other name keep the settings of their file, even on one tile.
    const bool isSmoke = name == "smoke";
    if (!isSmoke && name != "watervapour")
        return;
    effect.sourcePositionVariance = isSmoke ? Vec2{6, 3} : Vec2{7, 4};
    effect.finishParticleSize = isSmoke ? 100 : 75;
    effect.finishParticleSizeVariance = isSmoke ? 50 : 25;
}

}  // namespace

// In the initialisers `display` and `catalogue` are the parameters; the reference members of the
// same names are declared after the caches and not yet bound. Both objects must outlive this one.
BuildingImages::BuildingImages(Display& display, const AssetsManager& assetsManager,
                               const Catalogue& catalogue, const GameStats& gameStats)
    : textureBuffer(display.library(), assetsManager, catalogue, gameStats),
      roadsBuffer(display.library(), WayBuffer::Kind::Roads),
      pathsBuffer(display.library(), WayBuffer::Kind::Paths), propsBuffer(assetsManager),
      groundBuffer(display.library()), display(display), catalogue(catalogue) {}

Handle<BuildingImage> BuildingImages::getBuildingImage(std::string_view id, Group& parent,
                                                       const BuildingImageOptions& options) {
    // Replaces the id itself, so that the size, ground, animations and smoke below are the tree's
    // as well.
    if (!textureBuffer.getTexture(id))
        id = standIn;
    const BuildingSpec* spec = catalogue.getBuilding(id);
    const BuildingDimensions info = catalogue.getPngInfo(id);
    Handle<BuildingImage> group = parent.add<BuildingImage>();
    group->yScale = _yScaleOffset;

    if (spec && spec->roadPiece) {
        group->addImage(roadsBuffer.getTexture(*spec->roadPiece), {0, -20}, Vec2{_tileW, 40});
    } else if (spec && spec->tile) {
        group->base = drawGroundPolygon(*group, *spec->tile, info.size);
        // drawGroundPolygon centres the diamond on its origin. Raising it by half its height puts
        // its lowest corner where the building stands: for size 3, one and a half tile heights up.
        group->base->y = -_tileH * info.size / 2;
        group->base->setScale(1.1);
    }

    // The order of adding is the order of layers: ship behind, picture, animations, ship in front,
    // then smoke.
    addDockedShip(*group, id, false);
    group->image = group->addImage(textureBuffer.getTexture(id), {0, -info.height / 2},
                                   Vec2{info.width, info.height});
    for (const Handle<Sprite>& sprite : getBuildingAnimation(id, *group)) {
        // The offsets count from the centre of the anchor tile, but this group's origin is the
        // tile's lower corner, half a tile height further down.
        sprite->y -= _tileH / 2;
        sprite->play();
    }
    addDockedShip(*group, id, true);

    if (!options.noEmitter)
        group->emitter = getBuildingEmitter(id, *group, options.mirror);
    if (options.withMask)
        group->image->setMask(textureBuffer.getMask(id), group->image->box());
    return group;
}

void BuildingImages::expectBuildingImage(std::string_view id, double scale) {
    PicturePtr picture = textureBuffer.getTexture(id);
    if (!picture)
        picture = textureBuffer.getTexture(id = standIn);
    const BuildingDimensions info = catalogue.getPngInfo(id);
    // The size has to match what getBuildingImage shows, including the vertical squash, or the
    // picture would be prepared for the wrong size.
    if (picture)
        display.expect(*picture, Vec2{info.width, info.height * _yScaleOffset} * scale);
}

std::optional<KindLook::Smoke> BuildingImages::smokeOf(std::string_view id) const {
    const BuildingSpec* spec = catalogue.getBuilding(id);
    if (!spec || spec->emitter.empty())
        return std::nullopt;
    const auto effect = display.library().effect("effects/" + spec->emitter + ".json");
    // A copy of the effect, so fitToOneTile changes this kind's plume and not the settings that
    // the library hands to others. If the file is missing, the kind still gets a smoke, with
    // default settings.
    KindLook::Smoke smoke{effect ? *effect : EffectFile{}, {spec->emitterX, spec->emitterY}};
    if (spec->size == 1)
        fitToOneTile(smoke.settings, spec->emitter);
    return smoke;
}

Handle<Emitter> BuildingImages::addSmoke(const KindLook& look, Group& parent, bool mirror) {
    if (!look.smoke)
        return nullptr;
    Handle<Emitter> emitter = parent.add<Emitter>(look.smoke->settings);
    emitter->setPosition(look.smoke->position);
    emitter->scalesWithParents = true;
    // Undoes the building's mirroring, so that the wind blows one way over the whole town.
    emitter->xScale = mirror ? -1 : 1;
    return emitter;
}

Handle<Emitter> BuildingImages::getBuildingEmitter(std::string_view id, Group& parent,
                                                   bool mirror) const {
    return addSmoke({.smoke = smokeOf(id)}, parent, mirror);
}

KindLook BuildingImages::findLook(std::string_view id) {
    KindLook look;
    look.texture = textureBuffer.getTexture(id);
    // Noted before the id is replaced, as afterwards nothing else would tell the tree apart from a
    // real picture.
    look.isStandIn = !look.texture;
    if (look.isStandIn) {
        id = standIn;
        look.texture = textureBuffer.getTexture(id);
    }
    look.info = catalogue.getPngInfo(id);
    look.animations = animationsOf(id);
    look.smoke = smokeOf(id);
    return look;
}

KindLook& BuildingImages::lookOf(const BuildingId& id) {
    // Checked before any lookup. Clearing destroys the looks, so a reference from an earlier call
    // must not be used across a change of generation.
    if (looksOfGeneration != textureBuffer.generation()) {
        looks.clear();
        looksOfGeneration = textureBuffer.generation();
    }
    // A kind that the catalogue lacks may still name a still picture: it is looked up each time.
    if (!id.isKnown())
        return foreignLook = findLook(id.name());
    const auto index = static_cast<std::size_t>(id.spec().index);
    if (index >= looks.size())
        looks.resize(std::max(index, catalogue._building_Specs().size()) + 1);
    // Held by pointer, so that a later resize moves only the pointers and references already
    // handed out stay valid.
    std::unique_ptr<KindLook>& look = looks[index];
    if (!look)
        look = std::make_unique<KindLook>(findLook(id.name()));
    return *look;
}

Handle<Group> BuildingImages::drawGroundPolygon(Group& parent, std::string_view ground, int size,
                                                const Effect& effect) {
    if (ground != "water") {
        int groundType = 0;
        // Text that is no number leaves the type at 0; a number out of range is clamped by the
        // other overload.
        std::from_chars(ground.data(), ground.data() + ground.size(), groundType);
        return drawGroundPolygon(parent, groundType, size, effect);
    }
    Handle<Group> group = parent.addGroup();
    group->addPolygon({}, diamondOf(size), {0.4, 0.55, 0.85});
    addRipples(*group, {}, size, {256, 128}, 0.35);
    return group;
}

Handle<Group> BuildingImages::drawGroundPolygon(Group& parent, int groundType, int size,
                                                const Effect& effect) {
    Handle<Group> group = parent.addGroup();
    const PicturePtr ground =
        groundBuffer.getTexture(std::clamp(groundType, 0, _maxGroundTextures));
    for (int i = 1; i <= size; ++i) {
        for (int j = 1; j <= size; ++j) {
            // Centres the diamond on the origin. For size 2 the tiles lie half a tile height above
            // and below it, and half a tile width to either side; for size 1 the only tile is at
            // {0, 0}.
            const Vec2 centre{(i - j) * _tileW / 2, (i + j - size - 1) * _tileH / 2};
            group->addImage(ground, centre, Vec2{_tileW, _tileH})->effect = effect;
        }
    }
    return group;
}

std::vector<std::string> BuildingImages::debug() const {
    return {textureBuffer.debug(), roadsBuffer.debug(), pathsBuffer.debug(), propsBuffer.debug(),
            groundBuffer.debug()};
}

}  // namespace varnholt
