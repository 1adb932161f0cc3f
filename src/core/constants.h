#pragma once

#include "core/resource.h"
#include "core/settings.h"
#include "platform/maths.h"

#include <array>

namespace varnholt {

// The map. Tiles count from 1; a ring of water lies around them at 0 and 201.
inline constexpr int _maxTilesX = 200;
inline constexpr int _maxTilesY = 200;
inline constexpr double _tileW = 100;
inline constexpr double _tileH = 50;
/// The vertical squash of the map and of building pictures.
inline constexpr double _yScaleOffset = 0.9;
/// The share of x in a depth key: of two pictures at one y, the right one is in front.
inline constexpr double _buildingOffsetX = 1 / (_tileW * _maxTilesX);

// The interface.
inline constexpr double _iconSize = 60;
inline constexpr Colour _uiColour1 = Colour::bytes(250, 250, 240);  ///< Light text.
inline constexpr Colour _uiColour2 = Colour::bytes(202, 190, 178);  ///< Light brown.
inline constexpr Colour _uiColour3 = Colour::bytes(70, 70, 65);     ///< Dark grey.
inline constexpr Colour _uiColour4 = Colour::bytes(120, 120, 110);  ///< Mid grey.
inline constexpr Colour _uiColour5{0.6, 0.5, 0.4};                  ///< Brown.
inline constexpr Colour _uiColour6{0.8, 0.8, 0.6};                  ///< Pale yellow.
inline constexpr Paint _uiFill = Paint::gradient(Colour::bytes(245, 240, 235), _uiColour2);

// Fonts. `_textFont` depends on the language, so ask Language for it.
inline constexpr const char* latinTextFont = "fonts/carterone.ttf";
inline constexpr const char* labelFont = "fonts/albert.ttf";
inline constexpr const char* _numberFont = "fonts/fffforwa.ttf";
inline constexpr const char* _monserratLight = "fonts/montserrat-light.ttf";
inline constexpr const char* _monserratBlack = "fonts/montserrat-black.ttf";

// Limits and prices.
inline constexpr int _maxGroundTextures = 8;  ///< Ground textures are numbered 0 to 8.
inline constexpr int _maxWarehouseSpace = 150;
inline constexpr double _expansionCost = 75000;
inline constexpr int _maxFiresPerDay = 100;
inline constexpr int _maxAdsPerDay = 30;
inline constexpr int _timeBetweenAds = 90;  ///< Seconds.
/// Money for one unit sold or bought in the five-minute trade.
inline constexpr PerResource<double> _sellPrice{3, 3, 3, 3};
/// What one gold counts for where spending and income are totalled.
inline constexpr double moneyPerGold = 100'000;
inline constexpr int secondsPerDay = 86'400;
inline constexpr int maxLevel = 1000;
/// The highest upgrade of a building, on the map or in the warehouse.
inline constexpr int maxUpgrade = 10;

/// `xp_Levels[n]` is the experience at which level n is left. Entry 0 is 0, and nobody reaches the
/// last one.
extern const std::array<double, maxLevel + 1> xp_Levels;

/// How far a building's pollution reaches beyond its footprint, in tiles.
inline constexpr int radiationReach = 4;
/// The pollution kernel of a building with a footprint of `size` (1 to 6): a symmetric square with
/// rows and columns 1 to size + 8, whose first cell lies at the anchor less (size + 3, size + 3).
constexpr double _radiation(int size, int row, int column) {
    constexpr double corner[5][5] = {{0, 0, 0.1, 0.3, 0.4},
                                     {0, 0.2, 0.3, 0.5, 0.6},
                                     {0.1, 0.3, 0.5, 0.7, 0.8},
                                     {0.3, 0.5, 0.7, 0.9, 1},
                                     {0.4, 0.6, 0.8, 1, 1}};
    const auto fromEdge = [size](int index) {
        if (index <= radiationReach)
            return index - 1;
        return index > size + radiationReach ? size + 2 * radiationReach - index : radiationReach;
    };
    return corner[fromEdge(row)][fromEdge(column)];
}

// The match-three board.
inline constexpr double _gridW = 76;
inline constexpr double _gridH = 55;
inline constexpr int _animationTime = 100;  ///< Milliseconds of one move of a piece.
struct PieceScores {
    int normal, striped, wrapped, diamond;
};
inline constexpr PieceScores _score{10, 75, 100, 200};
struct CellOffset {
    int x, y;
};
inline constexpr std::array<CellOffset, 4> _upDownLeftRight{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

}  // namespace varnholt
