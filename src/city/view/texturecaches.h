#pragma once

#include "platform/display/fwd.h"

#include <map>
#include <string>
#include <tuple>

namespace varnholt {

class AssetsManager;
class Catalogue;
class Library;
struct GameStats;

// The pictures that many tiles share. Every cache fills on demand, also after `destroy`, and
// `debug` gives its line for the console.

/// The picture, the hit mask and the outline of each kind of building. Each is null when its file
/// is missing.
class TextureBuffer {
public:
    TextureBuffer(Library& library, const AssetsManager& assetsManager, const Catalogue& catalogue,
                  const GameStats& gameStats);

    /// Takes an id or a still picture's name (`getBuildingPNGName`). Trees and the padlock, which
    /// are frames of sheets, are found too.
    PicturePtr getTexture(std::string_view name);
    PicturePtr getMask(std::string_view name);
    /// To be shown 16 units wider and higher than the picture.
    PicturePtr getBorder(std::string_view name);

    void destroy();
    /// Counts the calls of `destroy`, so that what was taken from the cache can be let go with it.
    int generation() const { return destroyed; }
    std::string debug() const;

private:
    struct Entry {
        PicturePtr texture;
        std::string maskName;
        PicturePtr mask;
        PicturePtr border;
    };

    Entry& entryOf(std::string_view name);

    Library& library;
    const AssetsManager& assetsManager;
    const Catalogue& catalogue;
    const GameStats& gameStats;
    std::map<std::string, Entry, std::less<>> entries;
    /// Empty: what every id that the catalogue lacks gets.
    Entry foreignEntry;
    int destroyed = 0;
};

/// The pieces of roads, or of paths, composed for each join index. Shown at the size of a tile.
class WayBuffer {
public:
    enum class Kind { Roads, Paths };

    WayBuffer(Library& library, Kind kind) : library(library), kind(kind) {}

    /// Only paths differ by ground type.
    PicturePtr getTexture(int joinIndex, int groundType = 0);

    void destroy() { entries.clear(); }
    std::string debug() const;

private:
    Library& library;
    Kind kind;
    /// By ground type and set of edges.
    std::map<std::pair<int, int>, PicturePtr> entries;
};

/// The street lights and props along a road or a path. Shown at 100 by 75, 12.5 above the tile's
/// centre.
class PropsBuffer {
public:
    explicit PropsBuffer(const AssetsManager& assetsManager) : assetsManager(assetsManager) {}

    /// Null where nothing stands.
    PicturePtr getTexture(int joinIndex, int level, bool isRoad);

    void destroy() { entries.clear(); }
    std::string debug() const;

private:
    const AssetsManager& assetsManager;
    std::map<std::tuple<int, int, bool>, PicturePtr> entries;
};

/// The sheet of each ground type: the shores by water join index, and `plainGround`.
class GroundBuffer {
public:
    static constexpr int plainGround = 32;

    explicit GroundBuffer(Library& library) : library(library) {}

    /// Null when the sheet is missing.
    PicturePtr getTexture(int groundType, int frame = plainGround);

    void destroy() { sheets.clear(); }
    std::string debug() const;

private:
    Library& library;
    std::map<int, SheetPtr> sheets;
};

}  // namespace varnholt
