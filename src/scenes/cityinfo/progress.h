#pragma once

#include "platform/maths.h"

#include <string>

namespace varnholt {

class Language;
struct CityMap;
struct GameStats;

struct Gdp {
    /// A year's yields and sales, in money.
    double total = 0;
    /// Residents and jobs both count as heads.
    double perCapita = 0;
};
Gdp getGdp(const CityMap& map, const GameStats& stats);

struct GameRating {
    std::string text;
    Colour colour;
};
GameRating getGameRating(const Language& language, double rt_Happiness);

inline constexpr Colour goodColour{0, 0.8, 0};

}  // namespace varnholt
