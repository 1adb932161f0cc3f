/*
 * Marks buildings and tiles on the map with tints, pulsing arrows and coloured diamonds.
 * Highlights holds each diamond in two places: as a child of its layer, which gives the order of
 * tiles(), and as a handle in a grid by tile, which answers isTileHighlighted. The two must change
 * together, so add and remove both go through the grid's handle.
 */
#include "city/view/markers.h"

#include "platform/display/group.h"
#include "utils/assetsmanager.h"
#include "utils/ui/look.h"

#include <algorithm>

namespace varnholt {

namespace {

class Highlight : public Image {
public:
    Highlight(Display& display, PicturePtr diamond, GridPoint tile)
        : Image(display, std::move(diamond), Vec2{_tileW, _tileH}), tile(tile) {
        setPosition(gridToScreenXY(tile.x, tile.y));
    }

    const GridPoint tile;
};

Effect effectOf(Tint tint) {
    switch (tint) {
    case Tint::Red:
        return effects::colouriseFlat({0.6, 0.1, 0.1});
    case Tint::Green:
        return effects::colouriseFlat({0, 0.6, 0});
    case Tint::Yellow:
        return effects::colouriseFlat({1, 0.5, 0});
    case Tint::Clear:
        break;
    }
    return {};
}

}  // namespace

void addTint(const Handle<Node>& picture, Tint tint) {
    if (!picture || !picture->parent())
        return;
    // The children include the picture itself. Clear assigns an empty effect, so it also takes
    // away an effect that was set elsewhere.
    for (const Handle<Node>& part : picture->parent()->children())
        if (const Handle<Shape> shape = part.as<Shape>())
            shape->effect = effectOf(tint);
}

Handle<Group> getMoveArrows(const AssetsManager& assetsManager, Group& parent, int size,
                            Colour colour) {
    // Sizes above 5 keep the last spacing. Size 1 reaches 1.25 half tiles from the middle, size 2
    // reaches 1.8 and size 6 reaches 3.9.
    constexpr std::array spacings{1.25, 0.9, 0.8, 0.7, 0.65};
    const double reach = size * spacings[std::clamp<int>(size, 1, spacings.size()) - 1];
    const double x = _tileW / 2 * reach;
    const double y = _tileH / 2 * reach;

    Handle<Group> arrows = parent.addGroup({0, -(size - 1) * _tileH / 2});
    const auto add = [&](const char* name, Vec2 centre) {
        const Handle<Image> arrow = assetsManager.getImage(*arrows, name, centre, Vec2{28, 14});
        arrow->fill = colour;
        arrow->effect = effects::saturate(1.5);
    };
    add("arrowtopleft", {-x, -y});
    add("arrowtopright", {x, -y});
    add("arrowbottomleft", {-x, y});
    add("arrowbottomright", {x, y});

    arrows->setScale(0.5);
    // Both run for the same 1500 ms, so the arrows have faded out just as they reach full size,
    // and the next round starts unseen.
    arrows->to({.time = 1500ms, .scale = 1, .easing = easing::outSine, .iterations = 0});
    arrows->to({.time = 1500ms, .alpha = 0, .easing = easing::inExpo, .iterations = 0});
    return arrows;
}

void pullIntoDiamond(Image& image) {
    const double x = image.width / 2;
    const double y = image.height / 2;
    // Offsets from each corner's own place, from the top left by way of the bottom left. In an
    // image of 100 by 50 the first corner moves down by 25, the second right by 50.
    image.setCorners({{0, y}, {x, 0}, {0, -y}, {-x, 0}});
}

Highlights::Highlights(const AssetsManager& assetsManager, Handle<Group> layer)
    : assetsManager(assetsManager), layer(std::move(layer)) {}

Handle<Image> Highlights::add(int x, int y, Colour colour) {
    Handle<Image>& mark = marks(x, y);
    // Without this the old diamond would stay in the layer with no handle in the grid, and tiles()
    // would list the tile twice.
    mark.remove();
    mark = layer->add<Highlight>(assetsManager.getPicture("heatmap"), GridPoint{x, y});
    mark->fill = colour;
    return mark;
}

void Highlights::remove(int x, int y) {
    if (isOnMap(x, y))
        marks(x, y).remove();
}

void Highlights::clear() {
    for (const GridPoint at : tiles())
        marks(at).remove();
    layer->clear();
}

bool Highlights::isTileHighlighted(int x, int y) const {
    return isOnMap(x, y) && marks(x, y);
}

std::vector<GridPoint> Highlights::tiles() const {
    std::vector<GridPoint> marked;
    for (const Handle<Node>& child : layer->children())
        if (const Handle<Highlight> mark = child.as<Highlight>())
            marked.push_back(mark->tile);
    return marked;
}

}  // namespace varnholt
