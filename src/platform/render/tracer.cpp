#include "platform/render/tracer.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace varnholt {

void Tracer::beginFrame(int pixelWidth, int pixelHeight, Millis now) {
    width = pixelWidth;
    height = pixelHeight;
    windowDamage.reset(width, height);
    others.reset(width, height);
    boxesAfter.clear();
    trianglesAfter.clear();
    particles.clear();
    drawnSpans.clear();
    isParticleReordered = false;
    ++frame;
    order = 0;
    keptFrom = 0;
    sameBatches = noBatches;
    highestBefore = 0;
    isTimeMoving = std::exchange(keptTime, now) != now;
    isWalking = true;
}

void Tracer::trace(Node& node, const Start& start, const Box& clip) {
    // An object drawn within another's drawing keeps its quads to itself.
    const std::vector<InkedQuad> inked(
        inkedQuads.begin() + static_cast<std::ptrdiff_t>(start.firstInked), inkedQuads.end());
    inkedQuads.resize(start.firstInked);
    // Once every cell is to be drawn again, as in a pan, the objects still to come can add
    // nothing to this frame's damage, and the frame is drawn whole, without the spans.
    const bool isWhole = submits == start.submits;
    if (windowDamage.isCovered()) {
        traceCovered(node, start, !isWhole);
        return;
    }
    Node::Trace& last = node.drawn;
    const bool isLively = node.isLively();
    isTracingParticles = isLively;
    auto [now, isAsBefore] = printOf(node, start, clip, inked);
    now.frame = frame;
    now.order = order++;
    if (last.frame != frame - 1 || frame == 1)
        addDamage(now.box());
    else
        compareWithLast(node, now, isAsBefore, isLively, start, clip, inked);
    now.slot = last.slot;
    now.isLively = isLively;
    if (isAsBefore)
        now.hasFootprint = last.hasFootprint;
    last = now;
    hold(node, now.right > now.left);
    const std::size_t end = batch.indices.size();
    if (end > start.firstIndex && isWhole)
        drawnSpans.push_back({start.firstIndex, end, now.left, now.top, now.right, now.bottom});
    if (isLively && end > start.firstIndex && isWhole)
        particles.push_back(
            {start.firstIndex, end, last.slot == Node::Trace::unheld ? 0 : heldKeys[last.slot]});
    isTracingParticles = false;
}

std::pair<Node::Trace, bool> Tracer::printOf(const Node& node, const Start& start, const Box& clip,
                                             std::span<const InkedQuad> inked) {
    const Node::Trace& last = node.drawn;
    Node::Trace now;
    if (submits != start.submits) {
        // Its first part is drawn already: say that it changed, everywhere.
        now.right = static_cast<float>(width);
        now.bottom = static_cast<float>(height);
        return {now, false};
    }
    now = placeOf(start);
    now.isKept = true;
    const bool isAsBefore = last.frame + 1 == frame && frame != 1 && isDrawnAsBefore(last, now);
    if (isAsBefore) {
        // The same vertices within the same clips.
        now.left = last.left;
        now.top = last.top;
        now.right = last.right;
        now.bottom = last.bottom;
        now.isTimed = last.isTimed;
    } else {
        bound(now, clip);
        cutToInk(now, inked, clip);
        now.isTimed = readsTime(now);
    }
    return {now, isAsBefore};
}

void Tracer::compareWithLast(Node& node, Node::Trace& now, bool isAsBefore, bool isLively,
                             const Start& start, const Box& clip,
                             std::span<const InkedQuad> inked) {
    const Node::Trace& last = node.drawn;
    if (!isAsBefore) {
        // Where it was drawn before it turned lively, the picture beneath holds it.
        isTracingParticles = last.isLively;
        addWhereItWas(node);
        isTracingParticles = isLively;
        now.hasFootprint =
            addWhereItIs(node, now, start.firstIndex, submits == start.submits, inked, clip);
    } else if (now.isTimed && isTimeMoving) {
        addTriangles(start.firstIndex, clip, isLively);
    } else {
        isReordered = isReordered || last.order < highestBefore;
        unchanged.push_back({last.order, now.box()});
    }
    // What lies before particles in the picture beneath them has changed.
    isParticleReordered = isParticleReordered || (isLively && last.order < highestBefore);
    highestBefore = std::max(highestBefore, last.order);
}

void Tracer::addTriangles(std::size_t firstIndex, const Box& clip, bool isLively) {
    const std::vector<std::uint32_t>& indices = batch.indices;
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        const Vec2 a = batch.vertexAt(indices[i]);
        const Vec2 b = batch.vertexAt(indices[i + 1]);
        const Vec2 c = batch.vertexAt(indices[i + 2]);
        windowDamage.addTriangle(a, b, c, clip);
        if (!isLively && !windowDamage.isCovered())
            others.addTriangle(a, b, c, clip);
        placeOtherDamage();
    }
}

void Tracer::traceCovered(Node& node, const Start& start, bool isCut) {
    Node::Trace& trace = node.drawn;
    // Its triangles' places would only narrow a damage that is whole already.
    if (trace.hasFootprint)
        footprints.erase(&node);
    // Written in place, field by field: this is all that most objects of a pan cost here.
    const std::uint32_t slot = trace.slot;
    trace = {};
    trace.frame = frame;
    trace.order = order++;
    trace.slot = slot;
    if (isCut) {
        // Its first part is drawn already: say that it changed, everywhere.
        trace.right = static_cast<float>(width);
        trace.bottom = static_cast<float>(height);
    } else if (batch.vertices.size() > start.firstVertex) {
        // Only where its geometry lies: its bounds are worked out from that if the next frame
        // needs them, which after a pan it does for the few objects before its damage is whole.
        // Its clip is that of every state in which it is drawn.
        trace.firstVertex = static_cast<std::uint32_t>(start.firstVertex);
        trace.vertexCount = static_cast<std::uint32_t>(batch.vertices.size() - start.firstVertex);
        trace.firstBatch =
            static_cast<std::uint32_t>(std::min(start.firstBatch, batch.batches.size() - 1));
    }
    hold(node, isCut || trace.vertexCount > 0);
}

bool Tracer::endWalk() {
    isWalking = false;
    // What was drawn the last time and not now has gone, or is hidden, or has left the window.
    for (std::uint32_t slot = 0; slot < held.size(); ++slot) {
        // A removed object is held too, and is false.
        if (heldFrame[slot] == frame || held[slot] == Handle<Node>())
            continue;
        Node& node = *held[slot];
        isTracingParticles = node.drawn.isLively;
        addWhereItWas(node);
        isTracingParticles = false;
        if (node.drawn.hasFootprint)
            footprints.erase(&node);
        node.drawn.hasFootprint = false;
        node.drawn.slot = Node::Trace::unheld;
        held[slot] = nullptr;
        freeSlots.push_back(slot);
    }
    const bool isReorderedNow = std::exchange(isReordered, false) || isParticleReordered;
    if (isReorderedNow)
        addReordered();
    unchanged.clear();
    return isReorderedNow;
}

void Tracer::letGo(bool isWindow) {
    if (isWindow)
        keptFrom = order;
    sameBatches = noBatches;
    drawnSpans.clear();
}

void Tracer::forget() {
    footprints.clear();
    for (const Handle<Node>& node : held)
        if (!(node == Handle<Node>()))
            node->drawn.slot = Node::Trace::unheld;
    held.clear();
    heldFrame.clear();
    heldKeys.clear();
    freeSlots.clear();
}

void Tracer::hold(Node& node, bool drawsSomething) {
    Node::Trace& trace = node.drawn;
    if (trace.slot != Node::Trace::unheld) {
        heldFrame[trace.slot] = frame;
        return;
    }
    if (!drawsSomething)
        return;
    if (freeSlots.empty()) {
        trace.slot = static_cast<std::uint32_t>(held.size());
        held.emplace_back(&node);
        heldFrame.push_back(frame);
        heldKeys.push_back(0);
    } else {
        trace.slot = freeSlots.back();
        freeSlots.pop_back();
        held[trace.slot] = &node;
        heldFrame[trace.slot] = frame;
    }
    heldKeys[trace.slot] = ++lastKey;
}

Box Tracer::lastBox(const Node::Trace& trace) const {
    if (trace.isKept || trace.vertexCount == 0)
        return trace.box();
    // What was gathered before the atlas made room in the last frame is gone.
    if (trace.order < lastKeptFrom ||
        trace.firstVertex + trace.vertexCount > batch.lastVertices.size() ||
        trace.firstBatch >= batch.lastBatches.size())
        return windowBox();
    return boundsOnPixels(
        std::span(batch.lastVertices).subspan(trace.firstVertex, trace.vertexCount),
        batch.lastBatches[trace.firstBatch].state.scissor);
}

void Tracer::addDamage(const Box& box) {
    windowDamage.add(box);
    // A frame drawn whole, as in a pan, has no use for it.
    if (!isTracingParticles && !windowDamage.isCovered())
        others.add(box);
    placeOtherDamage();
}

void Tracer::placeOtherDamage() {
    // After the walk, what is gone or has changed places may have lain before any particles.
    const auto after = static_cast<std::uint32_t>(isWalking ? particles.size() : 0);
    boxesAfter.resize(others.exactBoxes().size(), after);
    trianglesAfter.resize(others.exactTriangles().size(), after);
}

void Tracer::addWhereItWas(const Node& node) {
    if (windowDamage.isCovered())
        return;
    const auto found = node.drawn.hasFootprint ? footprints.find(&node) : footprints.end();
    if (found == footprints.end()) {
        addDamage(lastBox(node.drawn));
        return;
    }
    for (const Box& box : found->second)
        addDamage(box);
}

bool Tracer::addWhereItIs(const Node& node, const Node::Trace& now, std::size_t firstIndex,
                          bool isWhole, std::span<const InkedQuad> inked, const Box& clip) {
    const std::vector<std::uint32_t>& indices = batch.indices;
    // Particles spread far apart cost only their own places, now and when they move on.
    constexpr std::size_t fewTriangles = 2;
    if (!isWhole || indices.size() - firstIndex <= 3 * fewTriangles || windowDamage.isCovered()) {
        if (node.drawn.hasFootprint)
            footprints.erase(&node);
        addDamage(now.box());
        return false;
    }
    std::vector<Box>& boxes = footprints[&node];
    boxes.clear();
    // A quad's two triangles begin at its first corner; the quads come in the order drawn.
    auto quad = inked.begin();
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        const Vec2 a = batch.vertexAt(indices[i]);
        const Vec2 b = batch.vertexAt(indices[i + 1]);
        const Vec2 c = batch.vertexAt(indices[i + 2]);
        const double left = std::min({a.x, b.x, c.x});
        const double top = std::min({a.y, b.y, c.y});
        Box box = intersect(
            {left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top}, clip);
        while (quad != inked.end() && quad->firstVertex + 4 <= indices[i])
            ++quad;
        if (quad != inked.end() && quad->firstVertex <= indices[i]) {
            const Box within = intersect(box, quad->within);
            if (within.width > 0 && within.height > 0)
                box = within;
        }
        if (box.width > 0 && box.height > 0) {
            boxes.push_back(box);
            addDamage(box);
        }
        // The rest would only narrow a damage that is whole already; the next frame takes its
        // bounds instead.
        if (windowDamage.isCovered()) {
            footprints.erase(&node);
            return false;
        }
    }
    return true;
}

void Tracer::addReordered() {
    // Of two objects that have changed places, one is out of order going up the frame and the
    // other going down; whichever way blames less is drawn again.
    const auto blamed = [](auto from, auto to, auto isOutOfOrder) {
        std::vector<Box> boxes;
        double area = 0;
        std::optional<std::uint32_t> bound;
        for (auto it = from; it != to; ++it) {
            if (bound && isOutOfOrder(it->order, *bound)) {
                boxes.push_back(it->box);
                area += it->box.width * it->box.height;
            }
            bound = bound ? std::max(*bound, it->order, isOutOfOrder) : it->order;
        }
        return std::pair(area, boxes);
    };
    const auto upwards = blamed(unchanged.begin(), unchanged.end(), std::less<>());
    const auto downwards = blamed(unchanged.rbegin(), unchanged.rend(), std::greater<>());
    for (const Box& box : (upwards.first <= downwards.first ? upwards : downwards).second)
        addDamage(box);
}

Node::Trace Tracer::placeOf(const Start& start) const {
    // What draws nothing draws as before, whatever state it left open.
    if (batch.vertices.size() == start.firstVertex)
        return {};
    // Its geometry may have gone on in the batch that was open before it.
    std::size_t first = start.firstBatch;
    if (first > 0 &&
        (first == batch.batches.size() || batch.batches[first].firstIndex > start.firstIndex))
        --first;
    const auto count = [](std::size_t from, std::size_t to) {
        return static_cast<std::uint32_t>(to - from);
    };
    return {.firstVertex = count(0, start.firstVertex),
            .vertexCount = count(start.firstVertex, batch.vertices.size()),
            .firstIndex = count(0, start.firstIndex),
            .indexCount = count(start.firstIndex, batch.indices.size()),
            .firstBatch = count(0, first),
            .batchCount = count(first, batch.batches.size())};
}

bool Tracer::isDrawnAsBefore(const Node::Trace& last, const Node::Trace& now) {
    const std::vector<std::uint32_t>& indices = batch.indices;
    const std::vector<std::uint32_t>& lastIndices = batch.lastIndices;
    // What was gathered before the atlas made room in the last frame is gone.
    if (!last.isKept || last.order < lastKeptFrom || last.vertexCount != now.vertexCount ||
        last.indexCount != now.indexCount || last.batchCount != now.batchCount ||
        last.firstVertex + last.vertexCount > batch.lastVertices.size() ||
        last.firstIndex + last.indexCount > lastIndices.size() ||
        last.firstBatch + last.batchCount > batch.lastBatches.size())
        return false;
    // Compared whole, which misses nothing that a print of them might.
    if (now.vertexCount > 0 &&
        std::memcmp(&batch.vertices[now.firstVertex], &batch.lastVertices[last.firstVertex],
                    now.vertexCount * sizeof(Vertex)) != 0)
        return false;
    // A still frame lays its objects out as the last one did: where the vertices begin at the
    // same place, the indices are compared whole.
    if (now.firstVertex == last.firstVertex) {
        if (now.indexCount > 0 &&
            std::memcmp(&indices[now.firstIndex], &lastIndices[last.firstIndex],
                        now.indexCount * sizeof(std::uint32_t)) != 0)
            return false;
    } else {
        for (std::uint32_t i = 0; i < now.indexCount; ++i)
            if (indices[now.firstIndex + i] - now.firstVertex !=
                lastIndices[last.firstIndex + i] - last.firstVertex)
                return false;
    }
    for (std::uint32_t i = 0; i < now.batchCount; ++i) {
        const std::pair<std::size_t, std::size_t> pair{now.firstBatch + i, last.firstBatch + i};
        const Batch& drawn = batch.batches[pair.first];
        const Batch& lastDrawn = batch.lastBatches[pair.second];
        // Where each state after the first begins within its geometry.
        if (i > 0 && drawn.firstIndex - now.firstIndex != lastDrawn.firstIndex - last.firstIndex)
            return false;
        if (pair != sameBatches && !(drawn.state == lastDrawn.state))
            return false;
        sameBatches = pair;
    }
    return true;
}

Box Tracer::boundsOnPixels(std::span<const Vertex> drawn, const Box& cut) {
    float left = drawn.front().x;
    float right = left;
    float top = drawn.front().y;
    float bottom = top;
    for (const Vertex& vertex : drawn) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
    }
    const Box box = intersect({left, top, right - left, bottom - top}, cut);
    const double x = std::floor(box.x);
    const double y = std::floor(box.y);
    return {x, y, std::ceil(box.right()) - x, std::ceil(box.bottom()) - y};
}

void Tracer::bound(Node::Trace& trace, const Box& clip) const {
    if (trace.vertexCount == 0)
        return;
    const Box box = boundsOnPixels(
        std::span(batch.vertices).subspan(trace.firstVertex, trace.vertexCount), clip);
    trace.left = static_cast<float>(box.x);
    trace.top = static_cast<float>(box.y);
    trace.right = static_cast<float>(box.right());
    trace.bottom = static_cast<float>(box.bottom());
}

void Tracer::cutToInk(Node::Trace& trace, std::span<const InkedQuad> inked, const Box& clip) {
    if (inked.empty() || 4 * inked.size() != trace.vertexCount)
        return;
    Box ink = inked.front().within;
    for (const InkedQuad& quad : inked)
        ink = unite(ink, quad.within);
    const Box within = intersect(trace.box(), intersect(ink, clip));
    if (within.width <= 0 || within.height <= 0)
        return;
    const double left = std::floor(within.x);
    const double top = std::floor(within.y);
    trace.left = static_cast<float>(left);
    trace.top = static_cast<float>(top);
    trace.right = static_cast<float>(std::ceil(within.right()));
    trace.bottom = static_cast<float>(std::ceil(within.bottom()));
}

bool Tracer::readsTime(const Node::Trace& trace) {
    for (std::size_t i = trace.firstBatch; i < trace.firstBatch + trace.batchCount; ++i)
        if (programs.usesTime(batch.batches[i].state.filter))
            return true;
    return false;
}

std::vector<std::pair<std::size_t, std::size_t>>
Tracer::spansReachingNone(const std::vector<std::uint64_t>& owned, const CellGrid& grid,
                          std::size_t from, std::size_t to) const {
    const auto cell = [&](float at, int count) {
        return std::clamp(static_cast<int>(at) / grid.side, 0, count - 1);
    };
    std::vector<std::pair<std::size_t, std::size_t>> passedOver;
    for (const DrawnSpan& span : drawnSpans) {
        if (span.end <= from || span.first >= to)
            continue;
        if (span.right <= 0 || span.bottom <= 0 || span.left >= width || span.top >= height ||
            !reachesAny(owned, grid.words,
                        {cell(span.left, grid.columns), cell(span.right, grid.columns),
                         cell(span.top, grid.rows), cell(span.bottom, grid.rows)}))
            passedOver.emplace_back(span.first, span.end);
    }
    return passedOver;
}

}  // namespace varnholt
