#include "platform/render/boxsort.h"

#include <algorithm>

namespace varnholt {

namespace {

/// Which box holds each cell of the window, and the same a bit a cell.
struct Owners {
    std::vector<std::int16_t> box;
    std::vector<std::uint64_t> bits;
};

Owners ownersOf(const CellGrid& grid, const Damage& damage, const std::vector<Box>& boxes,
                bool isStencilled, const std::vector<unsigned char>* leftOut) {
    // Which box holds each square of the window, so that a triangle finds the few that it reaches
    // without a look at all the others. The same, a bit a cell, so that most triangles of a still
    // frame, far from every box, are passed over with a few tests along their rows.
    const int side = grid.side;
    Owners owners{std::vector<std::int16_t>(grid.count(), -1), grid.noBits()};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        for (int row = static_cast<int>(box.y) / side; row * side < box.bottom(); ++row)
            for (int column = static_cast<int>(box.x) / side; column * side < box.right();
                 ++column) {
                const std::size_t cell = grid.at(column, row);
                if ((!isStencilled || damage.isMarked(column, row)) &&
                    !(leftOut && (*leftOut)[cell])) {
                    owners.box[cell] = static_cast<std::int16_t>(i);
                    grid.set(owners.bits, column, row);
                }
            }
    }
    return owners;
}

/// Sorts the triangles of the frame into the boxes that they reach.
class Sorter {
public:
    Sorter(const Batcher& batch, NearWindow& nearWindow, const std::vector<Box>& boxes,
           const CellGrid& grid, const Owners& owners)
        : batch(batch), nearWindow(nearWindow), boxes(boxes), grid(grid), owners(owners),
          inBox(boxes.size()), lastTaken(boxes.size()) {}

    /// Into the boxes that it reaches within the cut, the triangle at `index`.
    void take(std::size_t index, const Box& cut);
    /// The triangles gathered for each box become draws of this batch.
    void endBatch(std::size_t batchIndex, BoxSort& sorted);

private:
    const Batcher& batch;
    NearWindow& nearWindow;
    const std::vector<Box>& boxes;
    const CellGrid& grid;
    const Owners& owners;
    std::vector<std::vector<std::uint32_t>> inBox;
    std::vector<std::size_t> lastTaken;
};

void Sorter::take(std::size_t index, const Box& cut) {
    const std::vector<std::uint32_t>& indices = batch.indices;
    const Vertex& a = batch.vertices[indices[index]];
    const Vertex& b = batch.vertices[indices[index + 1]];
    const Vertex& c = batch.vertices[indices[index + 2]];
    const double left = std::max<double>(std::min({a.x, b.x, c.x}), cut.x);
    const double right = std::min<double>(std::max({a.x, b.x, c.x}), cut.right());
    const double top = std::max<double>(std::min({a.y, b.y, c.y}), cut.y);
    const double bottom = std::min<double>(std::max({a.y, b.y, c.y}), cut.bottom());
    if (!(left < right && top < bottom) || right <= 0 || bottom <= 0 || left >= grid.width ||
        top >= grid.height)
        return;
    const int side = grid.side;
    const int firstColumn = std::max(static_cast<int>(left) / side, 0);
    const int lastColumn = std::min(static_cast<int>(right) / side, grid.columns - 1);
    const int firstRow = std::max(static_cast<int>(top) / side, 0);
    const int lastRow = std::min(static_cast<int>(bottom) / side, grid.rows - 1);
    if (!reachesAny(owners.bits, grid.words, {firstColumn, lastColumn, firstRow, lastRow}))
        return;
    // A triangle wider or taller than the window, as of the sea's frame around the map, reaches
    // every box by its bounds, and each would take a draw of its own for it.
    const bool isWide = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}) >= grid.width ||
                        std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) >= grid.height;
    if (isWide && !nearWindow.comesNear(a, b, c, grid.width, grid.height))
        return;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int owner = owners.box[grid.at(column, row)];
            if (owner < 0 || lastTaken[owner] == index + 1)
                continue;
            lastTaken[owner] = index + 1;
            // Of a quad that reaches a walker's box, the half beyond it: a third of the
            // triangles of the dense city's boxes.
            if (!isWide && !mayCover(a, b, c, intersect(cut, boxes[owner])))
                continue;
            inBox[owner].insert(inBox[owner].end(),
                                indices.begin() + static_cast<std::ptrdiff_t>(index),
                                indices.begin() + static_cast<std::ptrdiff_t>(index + 3));
        }
    }
}

void Sorter::endBatch(std::size_t batchIndex, BoxSort& sorted) {
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        if (inBox[box].empty())
            continue;
        sorted.draws.push_back({batchIndex, box, sorted.chosen.size(), inBox[box].size()});
        sorted.chosen.insert(sorted.chosen.end(), inBox[box].begin(), inBox[box].end());
        inBox[box].clear();
    }
}

}  // namespace

BoxSort sortIntoBoxes(const Batcher& batch, const Tracer& tracer, NearWindow& nearWindow,
                      const std::vector<Box>& boxes, bool isStencilled,
                      const std::vector<unsigned char>* leftOut) {
    const Damage& damage = tracer.damage();
    const CellGrid grid = tracer.grid();
    const Owners owners = ownersOf(grid, damage, boxes, isStencilled, leftOut);
    Sorter sorter(batch, nearWindow, boxes, grid, owners);
    BoxSort sorted;
    // An object whose bounds reach no box has none of its triangles looked at.
    const auto passedOver = tracer.spansReachingNone(owners.bits, grid, 0, batch.indices.size());
    auto nextPassedOver = passedOver.begin();
    for (std::size_t i = 0; i < batch.batches.size(); ++i) {
        const std::size_t end = batch.endOf(i);
        const Box& cut = batch.batches[i].state.scissor;
        for (std::size_t index = batch.batches[i].firstIndex; index < end; index += 3) {
            while (nextPassedOver != passedOver.end() && nextPassedOver->second <= index)
                ++nextPassedOver;
            if (nextPassedOver != passedOver.end() && nextPassedOver->first <= index) {
                index = std::min(nextPassedOver->second, end) - 3;
                continue;
            }
            sorter.take(index, cut);
        }
        sorter.endBatch(i, sorted);
    }
    return sorted;
}

std::optional<std::vector<Vertex>> compactVertices(const std::vector<Vertex>& vertices,
                                                   std::vector<std::uint32_t>& indices) {
    if (indices.size() >= vertices.size() / 4)
        return std::nullopt;
    std::vector<Vertex> used;
    constexpr std::uint32_t unused = ~std::uint32_t{0};
    std::vector<std::uint32_t> compactIndex(vertices.size(), unused);
    for (std::uint32_t& index : indices) {
        if (compactIndex[index] == unused) {
            compactIndex[index] = static_cast<std::uint32_t>(used.size());
            used.push_back(vertices[index]);
        }
        index = compactIndex[index];
    }
    return used;
}

}  // namespace varnholt
