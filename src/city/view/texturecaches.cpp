/*
 * Finds or composes the pictures that many tiles share and keeps them by key. For roads, paths and
 * their props, a join index first becomes a list of edges; these choose the frames of a sheet or
 * the places of the props, and compose turns the resulting stamps into one picture. Buildings and
 * grounds come from the library or the assets manager instead. Apart from masks and borders, a
 * null result is kept like a picture, so a file that was missing is not asked for again until
 * destroy.
 */
#include "city/view/texturecaches.h"

#include "city/model/buildingid.h"
#include "core/constants.h"
#include "core/gamestats.h"
#include "platform/display/library.h"
#include "utils/assetsmanager.h"

#include <fmt/core.h>

#include <span>

namespace varnholt {

namespace {

/// The sides of a tile, and then its corners.
enum Edge { Up, Right, Down, Left, North, East, South, West };

/// The sides that do not join and the notched corners, in the order in which their props are drawn.
std::span<const Edge> edgesOf(int joinIndex) {
    // clang-format off
    static const std::map<int, std::vector<Edge>> table{
        {1, {Up}}, {2, {Right}}, {3, {Down}}, {4, {Left}}, {5, {Up, Down}}, {6, {Left, Right}},
        {7, {Left, Up}}, {8, {Up, Right}}, {9, {Right, Down}}, {10, {Left, Down}},
        {11, {Left, Up, Right}}, {12, {Up, Down, Right}},
        {13, {Left, Right, Down}}, {14, {Up, Left, Down}},
        {16, {Left, Up, South}}, {17, {Up, West, Right}},
        {18, {Right, Down, North}}, {19, {Left, Down, East}},
        {20, {North}}, {21, {East}}, {22, {South}}, {23, {West}},
        {24, {North, East}}, {25, {East, South}}, {26, {South, West}}, {27, {West, North}},
        {28, {North, East, South}}, {29, {East, South, West}},
        {30, {South, West, North}}, {31, {West, North, East}},
        {33, {Up, South}}, {34, {Right, West}}, {35, {Down, North}}, {36, {Left, East}},
        {37, {Up, West, South}}, {38, {Right, West, North}},
        {39, {Down, North, East}}, {40, {Left, East, South}},
        {42, {Down, East}}, {43, {Left, South}}, {44, {Up, West}}, {45, {Right, North}},
        {46, {North, East, South, West}}, {47, {North, South}}, {48, {East, West}},
        {50, {Left, Up, Right, Down}}};
    // clang-format on
    const auto found = table.find(joinIndex);
    // An index that the table lacks, such as 0 or 15, has no edges: its piece is the bare base
    // frame, and no props stand there. The span points into the static table, so it stays valid.
    return found == table.end() ? std::span<const Edge>() : found->second;
}

/// The frames of a road or path sheet that make up a piece, from the bottom.
std::vector<int> framesOf(int edgeSet) {
    // Drawn under every piece. In mainFrames 0 means that no main frame is needed, which is the
    // case when no side is closed.
    constexpr int baseFrame = 16;
    constexpr int northFrame = 17;
    // By the set of closed sides: up 1, right 2, down 4, left 8.
    constexpr std::array mainFrames{0, 10, 11, 8, 12, 14, 5, 4, 9, 7, 13, 3, 6, 2, 1, 15};

    std::vector frames{baseFrame};
    // The remainder by 16 drops the bits of the corners. Join index 16 closes left and up and
    // notches the south: 8 + 1 + 64 = 73, and 73 % 16 = 9 gives main frame 7. The south corner
    // then adds frame 17 + 6 - 4 = 19, so the piece is 16, 7, 19.
    if (const int main = mainFrames[edgeSet % mainFrames.size()])
        frames.push_back(main);
    for (const Edge corner : {East, South, West, North})
        if (edgeSet & 1 << corner)
            frames.push_back(northFrame + corner - North);
    return frames;
}

/// Where the feet of an edge's props stand, from the middle of a canvas of 200 by 150.
struct PropPlaces {
    // The one place that a corner uses. Its other two stay at zero, and PropsBuffer::getTexture
    // does not read them.
    Vec2 first;
    Vec2 light;
    Vec2 second;
};

PropPlaces placesOf(Edge edge, int joinIndex, bool isRoad) {
    // Indexed by Edge, so the rows must keep the order of that enum.
    constexpr std::array<PropPlaces, 8> places{{{{12, -7}, {40, 9}, {64, 19}},
                                                {{64, 35}, {40, 49}, {12, 61}},
                                                {{-64, 35}, {-40, 49}, {-12, 61}},
                                                {{-12, -7}, {-40, 9}, {-64, 19}},
                                                {{0, -15}},
                                                {{80, 27}},
                                                {{0, 69}},
                                                {{-80, 27}}}};
    // A path rounds its bends, and the props follow it inwards.
    struct Bend {
        int joinIndex;
        Edge side;
        Vec2 PropPlaces::*prop;
        Vec2 place;
    };
    constexpr auto first = &PropPlaces::first;
    constexpr auto second = &PropPlaces::second;
    constexpr std::array<Bend, 8> bends{{{7, Left, first, {-20, 7}},
                                         {7, Up, first, {20, 7}},
                                         {8, Up, second, {25, 15}},
                                         {8, Right, first, {30, 40}},
                                         {9, Right, second, {20, 50}},
                                         {9, Down, second, {-20, 50}},
                                         {10, Down, first, {-30, 40}},
                                         {10, Left, second, {-25, 15}}}};
    // Join indices 16 to 19 have the same two sides as the bends 7 to 10, plus one corner, so one
    // row serves both.
    constexpr int toNotchedBend = 9;

    PropPlaces found = places[edge];
    // More than one row may belong to a join index, but each moves one place of one side. On a
    // path with index 7 or 16 the left side's first prop moves from -12, -7 to -20, 7, and its
    // second stays at -64, 19.
    for (const Bend& bend : bends)
        if (!isRoad && bend.side == edge &&
            (joinIndex == bend.joinIndex || joinIndex == bend.joinIndex + toNotchedBend))
            found.*bend.prop = bend.place;
    return found;
}

struct Stamp {
    PicturePtr picture;
    /// Of its bottom centre, in the canvas's pixels.
    Vec2 foot;
};

/// A canvas that paints itself whenever the renderer needs its pixels, and so never goes stale.
PicturePtr compose(std::string name, int width, int height, std::vector<Stamp> stamps) {
    // Callers may pass stamps without a picture and leave the test to this line. If none has one,
    // the result is null and not a blank canvas.
    std::erase_if(stamps, [](const Stamp& stamp) { return !stamp.picture; });
    if (stamps.empty())
        return nullptr;
    // The painter owns the stamps, and with them a share in their pictures, because it can run
    // long after compose has returned.
    const auto paint = [stamps = std::move(stamps)](PixelBox region) {
        Bitmap canvas(region.width, region.height);
        // Later stamps go over earlier ones. Taking off the region's corner lets any part be
        // painted alone: a picture 40 wide with its foot at x 224 starts at 204, which is 4 in a
        // region that begins at 200.
        for (const auto& [picture, foot] : stamps)
            canvas.draw(picture->pixels(),
                        static_cast<int>(foot.x) - picture->pixelWidth() / 2 - region.x,
                        static_cast<int>(foot.y) - picture->pixelHeight() - region.y);
        return canvas;
    };
    return std::make_shared<Picture>(std::move(name), paint, PixelBox{0, 0, width, height},
                                     width / _tileW);
}

std::size_t bytesOf(const PicturePtr& picture) {
    // Reckoned from the dimensions, whether or not the pixels are in memory. Starting with sizeof
    // keeps the whole product in size_t.
    return picture ? sizeof(Pixel) * picture->pixelWidth() * picture->pixelHeight() : 0;
}

template <class Entries, class Bytes>
std::string report(const char* what, const Entries& entries, Bytes bytesOfEntry) {
    std::size_t bytes = 0;
    for (const auto& entry : entries)
        bytes += bytesOfEntry(entry.second);
    // The shift rounds down to whole units of 1,048,576 bytes, so 3,500,000 bytes are reported as
    // 3mb.
    return fmt::format("{} buffer = {}\tusing {}mb", what, entries.size(), bytes >> 20);
}

}  // namespace

TextureBuffer::TextureBuffer(Library& library, const AssetsManager& assetsManager,
                             const Catalogue& catalogue, const GameStats& gameStats)
    : library(library), assetsManager(assetsManager), catalogue(catalogue), gameStats(gameStats) {}

// The reference stays good while other entries are added, since a map does not move its elements,
// but not after destroy.
TextureBuffer::Entry& TextureBuffer::entryOf(std::string_view name) {
    if (const auto found = entries.find(name); found != entries.end())
        return found->second;

    constexpr std::string_view stillSuffix = "full";
    const bool isStill = name.ends_with(stillSuffix);
    // A still picture belongs to the building whose id comes before the suffix: of a name of ten
    // letters, the first six are looked up.
    const BuildingSpec* spec =
        catalogue.getBuilding(name.substr(0, name.size() - (isStill ? stillSuffix.size() : 0)));
    // Only the catalogue's ids become file names: any other may have come from another player.
    // Nor do such ids get an entry, which would keep them for as long as the map is shown.
    if (!spec && name != padlockId) {
        foreignEntry = {};
        return foreignEntry;
    }
    Entry entry;
    if (spec) {
        // A building with a base uses the base's file for the picture, the mask and the border.
        // Its still picture is a file of its own, and so is that one's mask.
        const bool isShared = !isStill && !spec->baseBuilding.empty();
        const std::string file(isShared ? spec->baseBuilding : name);
        entry.maskName = isShared || isStill || spec->useMask.empty() ? file : spec->useMask;
        // The day or night folder is read once, when the entry is made, and is not part of the
        // key. After a change of dayOrNight, entries show the new pictures only once destroy has
        // been called.
        if (!isBuildingATree(file))
            entry.texture =
                library.picture(fmt::format("images/assets/{}/{}.png", gameStats.dayOrNight, file));
        else if (assetsManager.has(file))
            entry.texture = assetsManager.getPicture(file);
    } else {
        // The padlock keeps an empty maskName, so getMask and getBorder give null for it.
        entry.texture = assetsManager.getPicture(name);
    }
    return entries.emplace(name, std::move(entry)).first->second;
}

PicturePtr TextureBuffer::getTexture(std::string_view name) {
    return entryOf(name).texture;
}

PicturePtr TextureBuffer::getMask(std::string_view name) {
    Entry& entry = entryOf(name);
    // Loaded at the first request and not with the texture, as many callers may need only the
    // picture.
    if (!entry.mask && !entry.maskName.empty())
        entry.mask = library.picture(fmt::format("images/assets/masks/{}.png", entry.maskName));
    return entry.mask;
}

PicturePtr TextureBuffer::getBorder(std::string_view name) {
    Entry& entry = entryOf(name);
    if (!entry.border && !entry.maskName.empty())
        entry.border = library.picture(fmt::format("images/assets/borders/{}.png", entry.maskName));
    return entry.border;
}

void TextureBuffer::destroy() {
    entries.clear();
    ++destroyed;
}

std::string TextureBuffer::debug() const {
    return report("buildings in texture", entries, [](const Entry& entry) {
        // Summed by entry, so a picture that several ids take from one base file counts once for
        // each of them.
        return bytesOf(entry.texture) + bytesOf(entry.border);
    });
}

PicturePtr WayBuffer::getTexture(int joinIndex, int groundType) {
    int edgeSet = 0;
    // The order of the edges is lost here, as the frames do not depend on it. Indices with equal
    // sets share a picture: all that the table lacks end up at 0.
    for (const Edge edge : edgesOf(joinIndex))
        edgeSet |= 1 << edge;
    // Roads use 0 for the ground, so one piece serves every ground type. The new entry starts as
    // null and stays so if the sheet is missing.
    const auto [entry, isNew] =
        entries.try_emplace({kind == Kind::Paths ? groundType : 0, edgeSet});
    if (!isNew)
        return entry->second;

    const std::string file = kind == Kind::Roads
                                 ? "images/assets/textures/road.png"
                                 : fmt::format("images/assets/textures/paths/{}.png", groundType);
    if (const SheetPtr sheet = library.sheet(file, 5, 4)) {
        const int width = sheet->frame(1)->pixelWidth();
        const int height = sheet->frame(1)->pixelHeight();
        std::string name = file;
        std::vector<Stamp> stamps;
        for (const int frame : framesOf(edgeSet)) {
            // The name lists the frames, so that each piece of a sheet has its own: join index 5
            // ends in #16#14.
            name += fmt::format("#{}", frame);
            // The foot is the bottom centre of a canvas as large as a frame, so frames of that
            // size cover it exactly.
            stamps.push_back({sheet->frame(frame), {width / 2.0, height * 1.0}});
        }
        entry->second = compose(std::move(name), width, height, std::move(stamps));
    }
    return entry->second;
}

std::string WayBuffer::debug() const {
    return report(kind == Kind::Roads ? "roads in roads" : "paths in paths", entries, bytesOf);
}

PicturePtr PropsBuffer::getTexture(int joinIndex, int level, bool isRoad) {
    // Keyed by the join index itself and not by the set of edges, because the order of the edges
    // decides which prop is painted over which.
    const auto [entry, isNew] = entries.try_emplace({joinIndex, level, isRoad});
    if (!isNew)
        return entry->second;

    constexpr Vec2 canvas{200, 150};
    const std::string propName = fmt::format("{}{}", isRoad ? "treeprop" : "pathprop", level);
    // At level 0 a road has its lights alone. A path has neither lights nor props then, and
    // compose returns null.
    const PicturePtr prop = level > 0 ? assetsManager.getPicture(propName) : nullptr;
    const PicturePtr light = isRoad ? assetsManager.getPicture("streetlight") : nullptr;
    std::vector<Stamp> stamps;
    const auto stand = [&](const PicturePtr& picture, Vec2 place) {
        // The places count from the canvas's middle at 100, 75. The first prop of the upper side
        // stands at 112, 68, before the density turns units into pixels.
        stamps.push_back({picture, (canvas * 0.5 + place) * Library::density});
    };
    for (const Edge edge : edgesOf(joinIndex)) {
        const PropPlaces places = placesOf(edge, joinIndex, isRoad);
        stand(prop, places.first);
        // The sides come before North in the enum. A side gets a prop, a light and a prop; a
        // corner gets one prop.
        if (edge < North) {
            stand(light, places.light);
            stand(prop, places.second);
        }
    }
    entry->second = compose(fmt::format("{}#{}", propName, joinIndex),
                            static_cast<int>(canvas.x * Library::density),
                            static_cast<int>(canvas.y * Library::density), std::move(stamps));
    return entry->second;
}

std::string PropsBuffer::debug() const {
    return report("props in props", entries, bytesOf);
}

PicturePtr GroundBuffer::getTexture(int groundType, int frame) {
    const auto [entry, isNew] = sheets.try_emplace(groundType);
    // The sheet is kept whole, so other frames of the same ground type need no further lookup.
    if (isNew)
        entry->second =
            library.sheet(fmt::format("images/assets/textures/{}.png", groundType), 5, 10, 49);
    return entry->second ? entry->second->frame(frame) : nullptr;
}

std::string GroundBuffer::debug() const {
    // The meadow is always there, and is not counted.
    auto others = sheets;
    // Erased from a copy, so the cache itself keeps the sheet. Nothing happens if type 0 was never
    // asked for.
    others.erase(0);
    return report("grounds in ground", others, [](const SheetPtr& sheet) {
        // Every frame is taken to be as large as the first.
        return sheet ? bytesOf(sheet->frame(1)) * sheet->frameCount() : 0;
    });
}

}  // namespace varnholt
