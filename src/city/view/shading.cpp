#include "city/view/shading.h"

#include "city/model/geometry.h"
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
constexpr Vec2 ripplePeriod{512, 256};
constexpr double rippleAlpha = 0.4;
/// Tiles a side of a block of the ripples' mesh, and blocks a side of the map.
constexpr int blockSide = 5;
constexpr int blocks = _maxTilesX / blockSide;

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

/// The corners of the blocks, from the map's middle, which they share so that no seam shows.
Vec2 blockCorner(int i, int j) {
    return gridToScreenXY(blockSide * i + 0.5, blockSide * j + 0.5) - mapCentre;
}

/// Collects the corners that the triangles use, each once.
class MeshBuilder {
public:
    MeshBuilder() : latticeIndex((blocks + 1) * (blocks + 1), -1) {}

    int corner(int i, int j) {
        int& index = latticeIndex[i * (blocks + 1) + j];
        if (index < 0)
            index = add(blockCorner(i, j));
        return index;
    }
    int add(Vec2 point) {
        points.push_back(point);
        return static_cast<int>(points.size()) - 1;
    }
    void triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

    std::vector<Vec2> points;
    std::vector<int> triangles;

private:
    std::vector<int> latticeIndex;
};

/// The open sea between the map's edge and the far diamond: on each side a fan from each far
/// corner, through the corners of the blocks along that side.
void addSea(MeshBuilder& mesh) {
    const std::vector<Vec2> far = diamondOf(seaSide);
    // diamondOf goes left, top, right, bottom; the map's edge from each corner to the next.
    const std::array<int, 4> outer{mesh.add(far[0]), mesh.add(far[1]), mesh.add(far[2]),
                                   mesh.add(far[3])};
    const auto edge = [&](int side, int k) {
        switch (side) {
        case 0:
            return mesh.corner(0, blocks - k);  // left to top
        case 1:
            return mesh.corner(k, 0);  // top to right
        case 2:
            return mesh.corner(blocks, k);  // right to bottom
        default:
            return mesh.corner(blocks - k, blocks);
        }
    };
    for (int side = 0; side < 4; ++side) {
        const int from = outer[side];
        const int to = outer[(side + 1) % 4];
        for (int k = 0; k < blocks; ++k)
            mesh.triangle(k < blocks / 2 ? from : to, edge(side, k), edge(side, k + 1));
        mesh.triangle(from, edge(side, blocks / 2), to);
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

Shading::Shading(const MapLayers& layers, const Grid<Building>& buildings)
    : layers(layers), buildings(buildings) {
    addOpenSea(*layers.masterDisplayGroup);
    glint = layers.waterNormalMap->addImage("images/assets/textures/waterglint.png");
    glint->alpha = 0.75;
    landLight = layers.landNormalMap->addImage("images/assets/textures/landnormalmap.png");
    clearWorld();
}

void Shading::groundDrawn(GridPoint at) {
    if (!isOnMap(at.x, at.y))
        return;
    staleBlocks[(at.x - 1) / blockSide * blocks + (at.y - 1) / blockSide] = true;
    isWaterStale = true;
}

void Shading::clearWorld() {
    wetBlocks.assign(blocks * blocks, true);
    staleBlocks.assign(blocks * blocks, false);
    ripples.remove();
    layRipples();
}

void Shading::layRipples() {
    bool isChanged = !ripples;
    for (int i = 0; i < blocks; ++i)
        for (int j = 0; j < blocks; ++j) {
            const int block = i * blocks + j;
            if (!staleBlocks[block])
                continue;
            staleBlocks[block] = false;
            bool isWet = false;
            for (const auto [x, y] : TileArea{blockSide * i + 1, blockSide * j + 1,
                                              blockSide * (i + 1), blockSide * (j + 1)})
                isWet = isWet || buildings(x, y).isWater;
            isChanged = isChanged || isWet != wetBlocks[block];
            wetBlocks[block] = isWet;
        }
    if (!isChanged)
        return;

    MeshBuilder mesh;
    addSea(mesh);
    for (int i = 0; i < blocks; ++i)
        for (int j = 0; j < blocks; ++j)
            if (wetBlocks[i * blocks + j]) {
                const int top = mesh.corner(i, j);
                const int bottom = mesh.corner(i + 1, j + 1);
                mesh.triangle(top, mesh.corner(i + 1, j), bottom);
                mesh.triangle(top, bottom, mesh.corner(i, j + 1));
            }

    Group& layer = *layers.waterNormalMap;
    ripples.remove();
    ripples = layer.add<Mesh>(mapCentre, std::move(mesh.points), std::move(mesh.triangles));
    ripples->picture =
        layer.display().library().picture("images/assets/textures/waternormalmap.png");
    ripples->repeatEvery = ripplePeriod;
    ripples->effect = effects::water();
    ripples->alpha = rippleAlpha;
    ripples->toBack();
}

void Shading::updateNormalMaps() {
    if (std::exchange(isWaterStale, false))
        layRipples();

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
