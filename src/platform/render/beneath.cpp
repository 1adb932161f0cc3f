#include "platform/render/beneath.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <numeric>

namespace varnholt {

namespace {

constexpr unsigned char wholeCell = 1;
constexpr unsigned char changedPixels = 2;

/// Of the window, higher values for earlier levels: a triangle from the particles of level s on
/// passes where the value is at least 256 - s, and the marks of the rest of the frame, all below
/// `lowestOverValue`, never do.
int windowValue(unsigned char value) {
    return 256 - value;
}
static_assert(256 - PictureBeneath::mostLevels == KeptPicture::lowestOverValue);

/// Of the picture beneath, the level with the highest bit, which the changed pixels of the rest
/// of the frame are marked with: a triangle before the particles of level s passes where the
/// value is at least that of s + 1.
int beneathValue(unsigned char value) {
    return PictureBeneath::changedMark | value;
}

}  // namespace

/// Works out one frame's plan, step by step.
class PictureBeneath::Planner {
public:
    Planner(PictureBeneath& beneath, const Frame& frame, const CellGrid& grid, Plan& over)
        : beneath(beneath), frame(frame), grid(grid), over(over),
          particles(frame.tracer.particleSpans()), batches(frame.batch.batches),
          stamp(*frame.blank, {}), back(Pixel::of(frame.background)) {}

    bool plan();

private:
    /// Each cell's level is the place of the first particles that reach it, counted from 1.
    void findLevels();
    /// Where particles have gone, the level of those that the picture beneath was drawn for.
    void keepLevelsOfGone();
    /// Calls `take(cell, part)` for each part of a cell where the rest of the frame changed
    /// before the cell's level.
    template <class Take>
    void eachChangeBeneath(Take take) const;
    /// Which cells are drawn over the picture beneath, and which of them draw it again.
    bool chooseCells();
    void fitSurface();
    void findReaches();
    void planBeneath();
    void planWindowMarks();
    void planCopies();

    void addRectangle(const Box& box);
    /// The marks, as runs of cells of one level along the rows, drawn a level at a time.
    template <class ValueOf, class Add>
    void markWith(const std::vector<unsigned char>& which, unsigned char wanted, ValueOf valueOf,
                  std::vector<StencilDraw>& marks, Add add);
    template <class ValueOf>
    void mark(const std::vector<unsigned char>& which, unsigned char wanted, ValueOf valueOf,
              std::vector<StencilDraw>& marks) {
        markWith(which, wanted, valueOf, marks, [this](const Box& box) { addRectangle(box); });
    }
    /// Marks of 0, drawn in the same pass as the others.
    StencilDraw zeros(const std::vector<Box>& boxes);

    /// The pieces in which a picture is drawn, each within the bounds of what its cells want.
    struct Pieces {
        std::vector<Box> within;
        std::vector<std::vector<std::size_t>> cellsIn;
        std::vector<std::int32_t> owners;
    };
    Pieces piecesOf(const std::vector<unsigned char>& cells, const std::vector<Box>& reach,
                    bool isBeneath) const;
    /// Each triangle, with the number of levels that begin at or before it, into the draws of
    /// each picture that it is wanted in. Returns the boxes that they are drawn within.
    std::vector<Box> choose(std::size_t from, std::size_t to, bool isBeneath,
                            const std::vector<unsigned char>& cells, const std::vector<Box>& reach,
                            std::vector<StencilDraw>& draws);
    class Choice;

    PictureBeneath& beneath;
    const Frame& frame;
    const CellGrid& grid;
    Plan& over;
    const std::vector<ParticleSpan>& particles;
    const std::vector<Batch>& batches;
    const Stamp stamp;
    const Pixel back;

    std::size_t levels = 0;
    std::vector<unsigned char> level;
    std::vector<unsigned char> fresh;
    std::vector<Box> changedBeneath;
    /// What each cell wants drawn, in pixels: the whole cell, or where a picture beneath is drawn
    /// again only where the rest of the frame changed, the bounds of that within it.
    std::vector<Box> beneathReach;
    std::vector<Box> windowReach;
    bool isAnyFresh = false;
    bool isAnyChangedPixels = false;
};

bool PictureBeneath::plan(const Frame& frame, bool isReorderedNow, Plan& over) {
    const CellGrid grid(frame.width, frame.height);
    if (keys.size() != grid.count())
        keys.assign(grid.count(), 0);
    // What lay before particles may now lie after them, and the other way round, where nothing
    // changed: the picture beneath is drawn again wherever it is needed.
    if (isReorderedNow)
        std::ranges::fill(keys, 0);
    if (frame.tracer.particleSpans().empty() || !frame.blank || !frame.window.hasStencil()) {
        // It is not kept up to date where the rest of the frame changed.
        for (int row = 0; row < grid.rows; ++row)
            for (int column = 0; column < grid.columns; ++column)
                if (frame.tracer.otherDamage().isMarked(column, row))
                    keys[grid.at(column, row)] = 0;
        return false;
    }
    return Planner(*this, frame, grid, over).plan();
}

bool PictureBeneath::Planner::plan() {
    findLevels();
    keepLevelsOfGone();
    // Drawn over the picture beneath: the changed cells that particles reach. The picture is
    // drawn again, whole, in those of them where it holds nothing or what lies before other
    // particles, and where anything but particles changed, only there.
    over.cells.assign(grid.count(), 0);
    fresh.assign(grid.count(), 0);
    changedBeneath.assign(grid.count(), Box{});
    eachChangeBeneath([&](std::size_t cell, const Box& cut) {
        Box& reach = changedBeneath[cell];
        reach = reach.width > 0 ? unite(reach, cut) : cut;
    });
    if (!chooseCells())
        return false;
    fitSurface();
    findReaches();
    if (isAnyFresh)
        planBeneath();
    planWindowMarks();
    choose(particles.front().first, frame.batch.indices.size(), false, over.cells, windowReach,
           over.windowDraws);
    planCopies();
    return true;
}

void PictureBeneath::Planner::findLevels() {
    // The picture beneath holds there all that is drawn before them, and the window takes that
    // and draws all that comes from them on. Stencil values tell the levels apart, and those
    // beyond the last are taken for it, which only draws a little more over the picture beneath.
    const std::vector<Vertex>& vertices = frame.batch.vertices;
    const std::vector<std::uint32_t>& indices = frame.batch.indices;
    levels = std::min(particles.size(), mostLevels);
    level.assign(grid.count(), 0);
    std::size_t batch = 0;
    for (std::size_t span = 0; span < particles.size(); ++span) {
        const auto value = static_cast<unsigned char>(std::min(span + 1, levels));
        for (std::size_t index = particles[span].first; index < particles[span].end; index += 3) {
            while (batch + 1 < batches.size() && batches[batch + 1].firstIndex <= index)
                ++batch;
            const CellRange range =
                cellsReached(vertices[indices[index]], vertices[indices[index + 1]],
                             vertices[indices[index + 2]], batches[batch].state.scissor, grid.side,
                             grid.columns, grid.rows);
            for (int row = range.firstRow; row <= range.lastRow; ++row)
                for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
                    unsigned char& at = level[grid.at(column, row)];
                    if (at == 0)
                        at = value;
                }
        }
    }
}

void PictureBeneath::Planner::keepLevelsOfGone() {
    // Where particles have gone, the picture beneath still holds what lies before those that it
    // was drawn for, while they are drawn: then the window takes that, and what comes from them
    // on.
    std::vector<std::pair<std::uint32_t, unsigned char>> levelOfKey;
    for (std::size_t span = 0; span < levels; ++span)
        if (particles[span].key != 0)
            levelOfKey.emplace_back(particles[span].key, static_cast<unsigned char>(span + 1));
    std::ranges::sort(levelOfKey);
    const std::vector<std::uint32_t>& keys = beneath.keys;
    for (std::size_t cell = 0; cell < grid.count(); ++cell) {
        if (level[cell] != 0 || keys[cell] == 0)
            continue;
        const auto found = std::ranges::lower_bound(
            levelOfKey, keys[cell], {}, &std::pair<std::uint32_t, unsigned char>::first);
        if (found != levelOfKey.end() && found->first == keys[cell])
            level[cell] = found->second;
    }
}

template <class Take>
void PictureBeneath::Planner::eachChangeBeneath(Take take) const {
    // The picture beneath holds in a cell only what is drawn before the cell's level: of what
    // else changed, only that is drawn again there, and the bounds of its pixels in each cell.
    const int side = grid.side;
    const auto within = [&](const Box& bounds, std::uint32_t after, auto cut) {
        const int lastColumn = std::min(static_cast<int>(bounds.right()) / side, grid.columns - 1);
        const int lastRow = std::min(static_cast<int>(bounds.bottom()) / side, grid.rows - 1);
        for (int row = std::max(static_cast<int>(bounds.y) / side, 0); row <= lastRow; ++row)
            for (int column = std::max(static_cast<int>(bounds.x) / side, 0); column <= lastColumn;
                 ++column) {
                const std::size_t cell = grid.at(column, row);
                if (level[cell] <= after)
                    continue;
                const Box part = cut(grid.box(cell));
                if (part.width > 0 && part.height > 0)
                    take(cell, part);
            }
    };
    const Damage& others = frame.tracer.otherDamage();
    for (std::size_t i = 0; i < others.exactBoxes().size(); ++i) {
        const Box& box = others.exactBoxes()[i];
        within(box, frame.tracer.otherBoxesAfter()[i],
               [&](const Box& cell) { return intersect(box, cell); });
    }
    for (std::size_t i = 0; i < others.exactTriangles().size(); ++i) {
        const Damage::Triangle& triangle = others.exactTriangles()[i];
        const auto [left, right] = std::minmax({triangle[0].x, triangle[1].x, triangle[2].x});
        const auto [top, bottom] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
        within({std::max(left, 0.0), std::max(top, 0.0), right - std::max(left, 0.0),
                bottom - std::max(top, 0.0)},
               frame.tracer.otherTrianglesAfter()[i],
               [&](const Box& cell) { return Damage::boundsWithin(triangle, cell); });
    }
}

bool PictureBeneath::Planner::chooseCells() {
    std::vector<std::uint32_t>& keys = beneath.keys;
    const Damage& damage = frame.tracer.damage();
    const Damage& others = frame.tracer.otherDamage();
    bool isAnyOver = false;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const std::size_t cell = grid.at(column, row);
            const bool isOther = others.isMarked(column, row);
            if (level[cell] == 0) {
                if (isOther)
                    keys[cell] = 0;
                continue;
            }
            if (!damage.isMarked(column, row))
                continue;
            over.cells[cell] = 1;
            isAnyOver = true;
            const std::uint32_t key = particles[level[cell] - 1].key;
            if (key == 0 || keys[cell] != key) {
                fresh[cell] = wholeCell;
                isAnyFresh = true;
                keys[cell] = key;
            } else if (changedBeneath[cell].width > 0) {
                fresh[cell] = changedPixels;
                isAnyFresh = true;
                isAnyChangedPixels = true;
            }
        }
    }
    return isAnyOver;
}

void PictureBeneath::Planner::fitSurface() {
    std::unique_ptr<Surface>& surface = beneath.surface;
    if (!surface || surface->width != frame.width || surface->height != frame.height) {
        surface = std::make_unique<Surface>(frame.width, frame.height, false, true, true);
        beneath.isStencilKnown = false;
    }
}

void PictureBeneath::Planner::findReaches() {
    beneathReach.assign(grid.count(), Box{});
    windowReach.assign(grid.count(), Box{});
    for (std::size_t cell = 0; cell < grid.count(); ++cell) {
        if (fresh[cell] == wholeCell)
            beneathReach[cell] = grid.box(cell);
        else if (fresh[cell] == changedPixels)
            beneathReach[cell] = changedBeneath[cell];
        if (over.cells[cell])
            windowReach[cell] = grid.box(cell);
    }
}

void PictureBeneath::Planner::planBeneath() {
    unsigned char highest = 0;
    for (std::size_t cell = 0; cell < grid.count(); ++cell)
        if (fresh[cell])
            highest = std::max(highest, level[cell]);
    const std::vector<Box> drawnBeneath =
        choose(0, particles[highest - 1].first, true, fresh, beneathReach, over.beneathDraws);
    if (isAnyChangedPixels) {
        // Cut to the cells, whose reach holds them.
        StencilDraw& marks =
            over.changedMarks.emplace_back(StencilDraw{0, over.indices.size(), 0, changedMark, {}});
        eachChangeBeneath([&](std::size_t cell, const Box& cut) {
            if (fresh[cell] == changedPixels)
                addRectangle(cut);
        });
        marks.count = over.indices.size() - marks.first;
        mark(fresh, changedPixels, beneathValue, over.beneathChanged);
    }
    mark(fresh, wholeCell, beneathValue, over.beneathMarks);
    // Where this frame reads the marks of the picture beneath, those of the frames before are
    // put back to 0 first.
    std::vector<Box> read =
        runsOf(fresh, grid.columns, grid.rows, grid.side, frame.width, frame.height);
    read.insert(read.end(), drawnBeneath.begin(), drawnBeneath.end());
    over.beneathZeros = zeros(read);
}

void PictureBeneath::Planner::planWindowMarks() {
    // The window's marks of the cells drawn so in the frames before, where this one draws none:
    // its draws would pass them.
    std::vector<unsigned char>& overMarked = beneath.overMarked;
    if (overMarked.size() != grid.count())
        overMarked.assign(grid.count(), 0);
    std::vector<unsigned char> stale(grid.count(), 0);
    bool isAnyStale = false;
    for (std::size_t cell = 0; cell < grid.count(); ++cell) {
        stale[cell] = overMarked[cell] && !over.cells[cell] ? 1 : 0;
        isAnyStale = isAnyStale || stale[cell];
    }
    if (isAnyStale)
        over.windowMarks.push_back(
            zeros(runsOf(stale, grid.columns, grid.rows, grid.side, frame.width, frame.height)));
    overMarked = over.cells;
}

void PictureBeneath::Planner::planCopies() {
    // The copy: rectangles of the picture beneath, pixel for pixel, its rows counted from the
    // bottom as the window's are. Each cell takes its level's mark as it is copied, which saves
    // a pass of marks over all of them: every pixel samples the middle of its own texel, whatever
    // rectangle it lies in.
    const Residence whole{.texture = beneath.surface->texture};
    const Stamp copy(whole, {});
    const Pixel white{255, 255, 255, 255};
    const double width = frame.width;
    const double height = frame.height;
    std::vector<Vertex>& vertices = frame.batch.vertices;
    markWith(over.cells, 1, windowValue, over.copies, [&](const Box& box) {
        frame.stats.pixelsOverParticles += static_cast<std::size_t>(box.width * box.height);
        for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
            const Vec2 at = cornersOf(box)[i];
            over.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(copy.at(at, {at.x / width, 1 - at.y / height}, white));
        }
    });
}

void PictureBeneath::Planner::addRectangle(const Box& box) {
    std::vector<Vertex>& vertices = frame.batch.vertices;
    for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
        over.indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back(stamp.at(cornersOf(box)[i], {0.5, 0.5}, back));
    }
}

template <class ValueOf, class Add>
void PictureBeneath::Planner::markWith(const std::vector<unsigned char>& which,
                                       unsigned char wanted, ValueOf valueOf,
                                       std::vector<StencilDraw>& marks, Add add) {
    struct Run {
        unsigned char level;
        Box box;
    };
    const int side = grid.side;
    std::vector<Run> runs;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns;) {
            const std::size_t cell = grid.at(column, row);
            if (which[cell] != wanted) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < grid.columns && which[grid.at(column, row)] == wanted &&
                   level[grid.at(column, row)] == level[cell])
                ++column;
            const double bottom = std::min((row + 1) * side, frame.height);
            runs.push_back(
                {level[cell],
                 {1.0 * first * side, 1.0 * row * side,
                  std::min(column * side, frame.width) - 1.0 * first * side, bottom - row * side}});
        }
    }
    std::ranges::stable_sort(runs, {}, &Run::level);
    for (const Run& run : runs) {
        if (marks.empty() || marks.back().reference != valueOf(run.level))
            marks.push_back({0, over.indices.size(), 0, valueOf(run.level), {}});
        add(run.box);
        marks.back().count += 6;
    }
}

StencilDraw PictureBeneath::Planner::zeros(const std::vector<Box>& boxes) {
    StencilDraw draw{0, over.indices.size(), 0, 0, {}};
    for (const Box& box : boxes)
        addRectangle(box);
    draw.count = over.indices.size() - draw.first;
    return draw;
}

PictureBeneath::Planner::Pieces
PictureBeneath::Planner::piecesOf(const std::vector<unsigned char>& cells,
                                  const std::vector<Box>& reach, bool isBeneath) const {
    const int side = grid.side;
    // Not only the cells that want it, but few: the stencil keeps the rest as it is.
    constexpr std::size_t mostBoxesOver = 24;
    const std::vector<Box> boxes =
        Damage::rectanglesOf(cells, frame.width, frame.height, mostBoxesOver);
    Pieces pieces{{},
                  std::vector<std::vector<std::size_t>>(boxes.size()),
                  std::vector<std::int32_t>(grid.count(), -1)};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (int row = static_cast<int>(boxes[i].y) / side;
             row < grid.rows && row * side < boxes[i].bottom(); ++row)
            for (int column = static_cast<int>(boxes[i].x) / side;
                 column < grid.columns && column * side < boxes[i].right(); ++column) {
                const std::size_t cell = grid.at(column, row);
                if (cells[cell] && reach[cell].width > 0 && reach[cell].height > 0)
                    pieces.cellsIn[i].push_back(cell);
            }
    // Each drawn only within the bounds of what its cells want, joined where they lie close: the
    // stencil passes nothing beyond, and the rasteriser would still pass over it. A few walkers
    // under the smoke want a few hundred pixels of a rectangle of thousands.
    std::vector<Box>& within = pieces.within;
    for (const std::vector<std::size_t>& wanting : pieces.cellsIn) {
        std::vector<Box> reaches;
        reaches.reserve(wanting.size());
        for (const std::size_t cell : wanting)
            reaches.push_back(reach[cell]);
        const std::size_t firstPiece = within.size();
        if (reaches.empty())
            continue;
        // The window's cells are wanted whole, and lie close together. Beneath, a piece of more
        // costs about what its triangles set up again and its draws do, some 256 pixels: a
        // walker's cells, which touch, join into its own bounds.
        constexpr double piecePixels = 256;
        const std::vector<Box> joined =
            isBeneath ? joinClose(reaches, piecePixels)
                      : std::vector<Box>{std::accumulate(reaches.begin(), reaches.end(),
                                                         reaches.front(), unite)};
        within.insert(within.end(), joined.begin(), joined.end());
        for (const std::size_t cell : wanting)
            for (std::size_t piece = firstPiece; piece < within.size(); ++piece)
                if (within[piece].overlaps(reach[cell])) {
                    pieces.owners[cell] = static_cast<std::int32_t>(piece);
                    break;
                }
    }
    return pieces;
}

/// The draws of one picture that `choose` gathers, piece by piece.
class PictureBeneath::Planner::Choice {
public:
    Choice(Planner& planner, Pieces&& pieces, bool isBeneath, const std::vector<Box>& reach,
           std::vector<StencilDraw>& draws);

    /// Sorts the triangles of the indices from `from` to `to` into the pieces.
    void sort(std::size_t from, std::size_t to);
    /// Hands what each piece has gathered to the draws.
    void flushAll() {
        for (std::size_t box = 0; box < pieces.within.size(); ++box)
            flush(box);
    }
    std::vector<Box> within() && { return std::move(pieces.within); }

private:
    /// Into the draws of each piece that wants it, the triangle at `index`, of the batch `at`,
    /// after `reached` levels have begun.
    void take(std::size_t index, std::size_t at, unsigned char reached);
    void flush(std::size_t box);

    Planner& planner;
    Pieces pieces;
    bool isBeneath;
    const std::vector<Box>& reach;
    std::vector<StencilDraw>& draws;
    /// A bit a cell: an object whose bounds reach no cell that wants it has none of its
    /// triangles looked at, as most of the ground and the buildings far from the few cells of a
    /// walker beneath the smoke.
    std::vector<std::uint64_t> owned;
    std::vector<std::vector<std::uint32_t>> inBox;
    std::vector<std::size_t> lastTaken;
    /// The levels of the cells that each draws in, where only they tell what the stencil passes:
    /// so that its triangles go on in one draw past the particles of other cells.
    std::vector<std::vector<unsigned char>> levelsIn;
    /// The batch and the stencil's reference of what each has gathered.
    std::vector<std::pair<std::size_t, int>> open;
};

PictureBeneath::Planner::Choice::Choice(Planner& planner, Pieces&& found, bool isBeneath,
                                        const std::vector<Box>& reach,
                                        std::vector<StencilDraw>& draws)
    : planner(planner), pieces(std::move(found)), isBeneath(isBeneath), reach(reach), draws(draws),
      owned(planner.grid.noBits()), inBox(pieces.within.size()), lastTaken(pieces.within.size(), 0),
      levelsIn(pieces.within.size()), open(pieces.within.size(), {0, -1}) {
    const CellGrid& grid = planner.grid;
    for (std::size_t cell = 0; cell < grid.count(); ++cell) {
        const auto column = static_cast<int>(cell % grid.columns);
        if (pieces.owners[cell] >= 0)
            owned[(cell / grid.columns) * grid.words + column / 64] |= std::uint64_t{1}
                                                                       << (column % 64);
    }
    for (const std::vector<std::size_t>& wanting : pieces.cellsIn)
        for (const std::size_t cell : wanting)
            levelsIn[pieces.owners[cell]].push_back(planner.level[cell]);
    for (std::vector<unsigned char>& found : levelsIn) {
        std::ranges::sort(found);
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
}

void PictureBeneath::Planner::Choice::sort(std::size_t from, std::size_t to) {
    const std::vector<ParticleSpan>& particles = planner.particles;
    const std::vector<Batch>& batches = planner.batches;
    const auto passedOver = planner.frame.tracer.spansReachingNone(owned, planner.grid, from, to);
    auto nextPassedOver = passedOver.begin();
    std::size_t begun = 0;
    std::size_t span = 0;
    std::size_t at = 0;
    for (std::size_t index = from; index < to; index += 3) {
        while (nextPassedOver != passedOver.end() && nextPassedOver->second <= index)
            ++nextPassedOver;
        if (nextPassedOver != passedOver.end() && nextPassedOver->first <= index) {
            index = std::min(nextPassedOver->second, to) - 3;
            continue;
        }
        while (begun < particles.size() && particles[begun].first <= index)
            ++begun;
        if (isBeneath) {
            while (span < particles.size() && particles[span].end <= index)
                ++span;
            // The particles are never in the picture beneath.
            if (span < particles.size() && particles[span].first <= index) {
                index = particles[span].end - 3;
                continue;
            }
        }
        while (at + 1 < batches.size() && batches[at + 1].firstIndex <= index)
            ++at;
        take(index, at, static_cast<unsigned char>(std::min(begun, planner.levels)));
    }
}

void PictureBeneath::Planner::Choice::take(std::size_t index, std::size_t at,
                                           unsigned char reached) {
    const CellGrid& grid = planner.grid;
    const Frame& frame = planner.frame;
    const std::vector<std::uint32_t>& indices = frame.batch.indices;
    const Vertex& a = frame.batch.vertices[indices[index]];
    const Vertex& b = frame.batch.vertices[indices[index + 1]];
    const Vertex& c = frame.batch.vertices[indices[index + 2]];
    const Box& cut = planner.batches[at].state.scissor;
    const CellRange range = cellsReached(a, b, c, cut, grid.side, grid.columns, grid.rows);
    if (!reachesAny(owned, grid.words, range))
        return;
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    const Box bounds{left, top, right - left, bottom - top};
    // The sea's frame around the map reaches every cell by its bounds, as it does every box, and
    // covers none of the window: some thousand triangles a frame beneath the smoke, with a draw
    // of their own in each piece.
    const bool isWide = bounds.width >= frame.width || bounds.height >= frame.height;
    if (isWide && !frame.nearWindow.comesNear(a, b, c, frame.width, frame.height))
        return;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            const std::size_t cell = grid.at(column, row);
            // Most cells that a triangle reaches belong to a draw that has it already.
            const int owner = pieces.owners[cell];
            if (owner < 0 || lastTaken[owner] == index + 1)
                continue;
            const unsigned char levelHere = planner.level[cell];
            const bool isWanted = (isBeneath ? levelHere > reached : levelHere <= reached) &&
                                  bounds.overlaps(reach[cell]);
            if (!isWanted)
                continue;
            lastTaken[owner] = index + 1;
            // A quad's other half, beyond the piece, is set up and walked for nothing.
            if (!isWide && !mayCover(a, b, c, intersect(cut, pieces.within[owner])))
                continue;
            // A triangle of the picture beneath passes where the level is above the particles
            // that it follows, one of the window where it is at most theirs: of the levels of
            // its draw's cells, only the nearest counts.
            const std::vector<unsigned char>& present = levelsIn[owner];
            const int reference =
                isBeneath ? beneathValue(*std::ranges::upper_bound(present, reached))
                          : windowValue(*(std::ranges::upper_bound(present, reached) - 1));
            if (open[owner] != std::pair(at, reference)) {
                flush(owner);
                open[owner] = {at, reference};
            }
            inBox[owner].insert(inBox[owner].end(),
                                indices.begin() + static_cast<std::ptrdiff_t>(index),
                                indices.begin() + static_cast<std::ptrdiff_t>(index + 3));
        }
    }
}

void PictureBeneath::Planner::Choice::flush(std::size_t box) {
    if (inBox[box].empty())
        return;
    std::vector<std::uint32_t>& indices = planner.over.indices;
    draws.push_back(
        {open[box].first, indices.size(), inBox[box].size(), open[box].second, pieces.within[box]});
    indices.insert(indices.end(), inBox[box].begin(), inBox[box].end());
    inBox[box].clear();
}

std::vector<Box> PictureBeneath::Planner::choose(std::size_t from, std::size_t to, bool isBeneath,
                                                 const std::vector<unsigned char>& cells,
                                                 const std::vector<Box>& reach,
                                                 std::vector<StencilDraw>& draws) {
    // For each rectangle of the cells that want it, drawn scissored to that, so that the
    // rasteriser passes over little more than those cells. The rectangles do not overlap, so
    // that each keeps the order of the frame in its pixels.
    Choice choice(*this, piecesOf(cells, reach, isBeneath), isBeneath, reach, draws);
    choice.sort(from, to);
    choice.flushAll();
    return std::move(choice).within();
}

void PictureBeneath::drawBeneath(GlState& gl, const Frame& frame, const Plan& over,
                                 std::size_t firstIndex) {
    if (over.beneathDraws.empty() && over.beneathMarks.empty() && over.beneathChanged.empty())
        return;
    const Box whole{0, 0, static_cast<double>(frame.width), static_cast<double>(frame.height)};
    const unsigned blank = frame.blank->texture;
    glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer);
    glStencilMask(0xff);
    if (!isStencilKnown) {
        glDisable(GL_SCISSOR_TEST);
        glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.0F, 0);
        isStencilKnown = true;
    }
    glEnable(GL_SCISSOR_TEST);
    maskColours(true);
    markCells(gl, blank, whole, {over.beneathZeros}, firstIndex, GL_ALWAYS, 0xff);
    maskColours(false);
    if (!over.changedMarks.empty()) {
        // The pixels where the rest of the frame changed, then the levels of their cells there
        // alone, filled with the background.
        glStencilMask(changedMark);
        maskColours(true);
        markCells(gl, blank, whole, over.changedMarks, firstIndex, GL_ALWAYS, 0xff);
        maskColours(false);
        glStencilMask(0xff);
        markCells(gl, blank, whole, over.beneathChanged, firstIndex, GL_EQUAL, changedMark);
    }
    // Whole cells, filled with the background as they are marked.
    markCells(gl, blank, whole, over.beneathMarks, firstIndex, GL_ALWAYS, 0xff);
    frame.stats.drawCalls += drawLayers(gl, frame.batch.batches, over.beneathDraws, firstIndex);
    glDisable(GL_STENCIL_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer());
}

void PictureBeneath::drawOver(GlState& gl, const Frame& frame, const Plan& over,
                              std::size_t firstIndex) {
    const Box whole{0, 0, static_cast<double>(frame.width), static_cast<double>(frame.height)};
    maskColours(true);
    markCells(gl, frame.blank->texture, whole, over.windowMarks, firstIndex, GL_ALWAYS, 0xff);
    maskColours(false);
    // Unblended upright rectangles, each cell marked with its level as it is copied.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    gl.apply({.texture = surface->texture, .scissor = whole});
    glDisable(GL_BLEND);
    for (const StencilDraw& draw : over.copies) {
        glStencilFunc(GL_ALWAYS, draw.reference, 0xff);
        GlState::drawTriangles(firstIndex + draw.first, draw.count);
    }
    glEnable(GL_BLEND);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    frame.stats.drawCalls += drawLayers(gl, frame.batch.batches, over.windowDraws, firstIndex);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace varnholt
