/*
 * Draws the city as a diamond, twice as wide as high, with the shades of the data map above it and
 * a box for the part on screen. The island is drawn once at construction, showColours() redraws
 * the shades on demand, and the box is placed anew in every frame. A touch that ends here centres
 * the city view on the tile from tileAt(), which works against plot().
 */
#include "scenes/level/gridview/minimap.h"

#include "city/model/city.h"
#include "city/view/cityview.h"
#include "core/gamestats.h"
#include "core/numbers.h"
#include "platform/display/bitmap.h"
#include "platform/display/display.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr int canvasWidth = _maxTilesX + _maxTilesY;
constexpr int canvasHeight = canvasWidth / 2;
constexpr Vec2 canvasSize{canvasWidth, canvasHeight};

constexpr double weakestShown = 0.1;
constexpr double brightestChannel = 0.5;

void plot(Bitmap& canvas, GridPoint tile, Colour colour, int pixels = 2) {
    // With 200 tiles each way, tile (1, 1) lands at column 199, row 0, and (200, 1) at column 398,
    // row 99, where its second pixel takes the last column, 399.
    const int column = tile.x - tile.y + _maxTilesY - 1;
    const int row = (tile.x + tile.y) / 2 - 1;
    for (int along = 0; along < pixels; ++along)
        canvas.at(column + along, row) = Pixel::of(colour);
}

}  // namespace

MiniMap::MiniMap(Display& display, CityView& view) : Group(display), view(view) {
    addIsland();
    colours = addImage(PicturePtr(), {}, canvasSize);
    colours->alpha = 0.6;

    viewportBox = addRect({}, {});
    viewportBox->fill = Colour::grey(1, 0.5);
    viewportBox->setStroke(1.5, Colour::grey(1));
    viewportBox->blend = Blend::Screen;
    moveViewportBox();
    scope().onFrame([this] { moveViewportBox(); });

    const auto area = ui::addTouchArea(*this, {}, canvasSize);
    area->swallowTouches();
    area->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) {
            const GridPoint tile = tileAt(contentToLocal(event.position()));
            this->view.centreOn(tile.x, tile.y);
        }
        return true;
    });
}

GridPoint MiniMap::tileAt(Vec2 point) {
    // Undoes plot() for a point measured from the canvas middle: (50, 0) gives a sum of 200 and so
    // tile (125, 75). Points outside the diamond are clamped on each axis.
    const double sum = 2 * point.y + canvasHeight;
    return {mclamp(floorTo((sum + point.x) / 2), 1, _maxTilesX),
            mclamp(floorTo((sum - point.x) / 2), 1, _maxTilesY)};
}

void MiniMap::addIsland() {
    const City& city = view.city;
    const Vec2 half = canvasSize * 0.5;
    addPolygon({}, {{-half.x, 0}, {0, -half.y}, {half.x, 0}, {0, half.y}},
               Colour::grey(city.gameStats.isNight ? 0.5 : 0.65, 0.8))
        ->setStroke(3, _uiColour3);

    Bitmap canvas(canvasWidth, canvasHeight);
    for (const GridPoint tile : wholeMap) {
        const TileStats& stats = city.tileStats(tile);
        if (stats.isBuildingButNoTree())
            plot(canvas, tile, Colour::grey(0.25, 0.95));
        else if (stats.isTree)
            plot(canvas, tile, Colour::grey(0.35, 0.3), 1);
        else if (city.buildings(tile).isWater)
            plot(canvas, tile, {0.25, 0.25, 0.75, 0.75});
    }
    addImage(Picture::of(std::move(canvas)), {}, canvasSize);
}

void MiniMap::showColours() {
    // A fresh canvas, so nothing of the previous map remains.
    Bitmap canvas(canvasWidth, canvasHeight);
    for (const GridPoint at : wholeMap) {
        const TileView& tile = view.tile(at);
        // Strength decides just whether a tile is drawn and does not fade it. Green at 0.75 comes
        // out as 0.5.
        if (const auto colour = tile.gridView_Colour; colour && tile.gridView_Value >= weakestShown)
            plot(canvas, at,
                 {std::min(colour->r, brightestChannel), std::min(colour->g, brightestChannel),
                  std::min(colour->b, brightestChannel)});
    }
    colours->picture = Picture::of(std::move(canvas));
}

void MiniMap::moveViewportBox() {
    // A tenth less than the canvas, which keeps the box on it at the island's edge.
    constexpr double across = 360 / (_maxTilesX * _tileW);
    constexpr double down = 180 / (_maxTilesY * _tileH);

    const GameStats& stats = view.city.gameStats;
    // The box is placed by its middle: limits of -100 and 300 give a middle of 100 and a width of
    // 400, both before scaling.
    viewportBox->x = across * (stats.miniMapxMinScreen + stats.miniMapxMaxScreen) / 2;
    viewportBox->y = down * (stats.miniMapyMinScreen + stats.miniMapyMaxScreen) / 2;
    viewportBox->width = across * (stats.miniMapxMaxScreen - stats.miniMapxMinScreen);
    viewportBox->height = down * (stats.miniMapyMaxScreen - stats.miniMapyMinScreen);
}

}  // namespace varnholt
