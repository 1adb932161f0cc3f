#pragma once

#include <string_view>

namespace varnholt::server {

// What the game accepts when it loads a city. The server keeps nothing else, since a city that the
// game refuses would never load again. The numbers are the game's own.

/// Lists and objects within lists and objects, the outermost counted too.
inline constexpr int maxNesting = 32;
/// The game centres a map by whole land areas of 5 tiles, so a side is a multiple of two of them.
inline constexpr int mapSideStep = 10;
inline constexpr int largestMapSide = 400;

/// A JSON object, nested no deeper than `maxNesting`, in UTF-8.
bool isLoadableRecord(std::string_view text);
/// A square list of columns of tile records (texts), of a side that the game can centre.
bool isLoadableMap(std::string_view text);

}  // namespace varnholt::server
