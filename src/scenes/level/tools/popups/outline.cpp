/*
 * Draws a building's still picture with a border, and the circle that a service building covers.
 * `highlightSameService` combines the two for the other buildings of a service, in one group of
 * the overlay layer. The circles follow the camera by themselves, as each sets its alpha anew on
 * every late update.
 */
#include "scenes/level/tools/popups/outline.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "platform/display/group.h"
#include "scenes/level/levelcontext.h"
#include "utils/ui/look.h"

namespace varnholt {

namespace {

constexpr double borderWidth = 8;

/// The nearer the camera, the more of the screen a circle covers, and the fainter it gets.
double circleAlpha(const LevelContext& level) {
    // At zoom 0.75 the alpha is 0.5, and from 1.35 on it stays at 0.1. In building mode with
    // `showAoE` off, the result is halved after the clamp, so it can fall to 0.05.
    const bool isUnasked = level.interaction.uiMode == UiMode::Building && !level.gameStats.showAoE;
    return mclamp(1 - level.cityView.zoom() / 1.5, 0.1, 1) * (isUnasked ? 0.5 : 1);
}

}  // namespace

Outline addOutline(LevelContext& level, Group& parent, BuildingId building, bool isMirrored) {
    TextureBuffer& textures = level.cityView.images.textureBuffer;
    const std::string name = getBuildingPNGName(building.name());
    const Vec2 size{building.spec().width, building.spec().height};
    // Keeps the picture's foot half a tile below the anchor's centre, whatever its height: a
    // picture three tiles high has its centre one tile height up.
    const Vec2 centre{0, (_tileH - size.y) / 2};

    const auto group = parent.addGroup();
    group->xScale = isMirrored ? -1 : 1;
    // The border is added before the picture and so lies behind it, showing 8 units on each side.
    const auto border = group->addImage(textures.getBorder(name), centre,
                                        size + Vec2{borderWidth, borderWidth} * 2);
    border->effect = effects::brightness(0.2);
    return {group, border, group->addImage(textures.getTexture(name), centre, size)};
}

Colour serviceColour(CityService service) {
    constexpr PerService<Colour> colours{
        {{{0, 0, 0.6}, {0.6, 0, 0}, {0, 0.6, 0}, {0.6, 0.6, 0}, {0.6, 0.3, 0}, {0.3, 0.3, 0.6}}}};
    return colours[service];
}

void addAreaOfEffect(LevelContext& level, Group& parent, Vec2 anchor, const Occupant& building,
                     bool animate) {
    // A reach of 2 gives a radius of 190, drawn 380 wide and 190 high to lie flat on the map.
    const double radius = 50 + building.reach() * 70;
    // The anchor is the lowest tile of the building, so the middle lies half a tile height further
    // up for each extra tile of size: one whole height for size 3.
    const Vec2 middle = anchor - Vec2{0, (building.size() - 1) * _tileH / 2};
    const auto circle = parent.addImage("images/aoe.png", middle, Vec2{2 * radius, radius});
    circle->blend = Blend::Screen;
    circle->toBack();
    circle->scope().onLateUpdate([&level, circle] { circle->alpha = circleAlpha(level); });
    if (animate) {
        circle->setScale(0.01);
        circle->to({.time = 400ms, .scale = 1, .easing = easing::outSine});
    }
}

void highlightSameService(LevelContext& level, CityService service, GridPoint except,
                          bool animate) {
    // `serviceColour` is only meant for services that cover tiles, so others stop here.
    if (!coversTiles(service))
        return;
    const auto others = level.cityView.layers.overlayDisplayGroup->addGroup();
    others->toBack();
    for (const GridPoint at : wholeMap) {
        const Building& tile = level.city.buildings(at);
        if (tile.spec().cityService != service || at == except)
            continue;
        addAreaOfEffect(level, *others, tile.position(), tile, animate);
        const Outline outline = addOutline(level, *others, tile.building, tile.mirrorBuilding);
        outline.group->setPosition(tile.position());
        outline.image->effect = effects::colourise(serviceColour(service));
    }
}

}  // namespace varnholt
