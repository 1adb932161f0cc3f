#include "city/view/shading.h"

#include "city/view/maplayers.h"
#include "city/view/opensea.h"
#include "core/constants.h"
#include "platform/display/display.h"
#include "utils/ui/look.h"

namespace varnholt {

namespace {

constexpr Vec2 mapCentre{0, _tileH / 2};
/// Tiles a side: further than the widest screen can see from the map's edge.
constexpr int seaSide = _maxTilesX + 2 * 120;

/// A frame around the map and not a sheet beneath it, so that it costs nothing while out of sight.
void addOpenSea(Group& world) {
    const std::vector<Vec2> inner = diamondOf(_maxTilesX - 1);
    const std::vector<Vec2> outer = diamondOf(seaSide);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        const Handle<Polygon> side =
            world.addPolygon(mapCentre, {inner[i], outer[i], outer[next], inner[next]}, deepWater);
        side->setStroke(4, deepWater);
        side->toBack();
    }
}

}  // namespace

std::vector<Vec2> diamondOf(int size) {
    const double x = _tileW * size / 2;
    const double y = _tileH * size / 2;
    return {{-x, 0}, {0, -y}, {x, 0}, {0, y}};
}

Handle<Polygon> addRipples(Group& parent, Vec2 centre, int size, Vec2 repeatEvery, double alpha) {
    Handle<Polygon> ripples = parent.addPolygon(centre, diamondOf(size));
    ripples->picture =
        parent.display().library().picture("images/assets/textures/waternormalmap.png");
    ripples->repeatEvery = repeatEvery;
    ripples->effect = effects::water();
    ripples->alpha = alpha;
    return ripples;
}

Shading::Shading(const MapLayers& layers) : layers(layers) {
    addOpenSea(*layers.masterDisplayGroup);
    addRipples(*layers.waterNormalMap, mapCentre, seaSide, {512, 256}, 0.4);
    glint = layers.waterNormalMap->addImage("images/assets/textures/waterglint.png");
    glint->alpha = 0.75;
    landLight = layers.landNormalMap->addImage("images/assets/textures/landnormalmap.png");
}

void Shading::updateNormalMaps() const {
    const Group& world = *layers.masterDisplayGroup;
    const Box screen = world.display().viewport().visible();
    const Vec2 middle = (screen.centre() - world.position()) * (1 / world.xScale);

    // The glint lags a little behind the camera, as a reflection would.
    glint->setPosition(middle * 0.95);
    glint->width = screen.width;
    glint->height = screen.height;

    const double cover = 1.2 * (1 / world.xScale + 0.1);
    landLight->setPosition({middle.x, middle.y / _yScaleOffset});
    landLight->width = screen.width * cover;
    landLight->height = screen.height * cover / _yScaleOffset;
}

}  // namespace varnholt
