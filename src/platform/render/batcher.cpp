/*
 * Prepares vertices and groups them by drawing state. For each piece of geometry the caller opens
 * it with `beginGeometry`, then appends its vertices and indices to the public vectors itself; a
 * Stamp fills in what those vertices share. `keepAsLast` closes the frame.
 */
#include "platform/render/batcher.h"

namespace varnholt {

Quad cornersOf(const Box& box) {
    return {Vec2{box.x, box.y}, Vec2{box.x, box.bottom()}, Vec2{box.right(), box.bottom()},
            Vec2{box.right(), box.y}};
}

// Each corner is transformed on its own, so a turned box stays a turned quad and does not become
// its upright bounds.
Quad cornersOf(const Box& box, const Transform& transform) {
    return {transform({box.x, box.y}), transform({box.x, box.bottom()}),
            transform({box.right(), box.bottom()}), transform({box.right(), box.y})};
}

Stamp::Stamp(const Residence& home, const Material& material)
    : place(home.place), layer(static_cast<float>(home.layer)),
      parameters{static_cast<float>(material.effect.parameters[0]),
                 static_cast<float>(material.effect.parameters[1]),
                 static_cast<float>(material.effect.parameters[2]),
                 static_cast<float>(material.effect.parameters[3])},
      isAdded(material.blend == Blend::Add) {}

Vertex Stamp::at(Vec2 position, Vec2 uv, Pixel colour) const {
    // A premultiplied colour that covers nothing is simply added, within the same batch.
    if (isAdded)
        colour.a = 0;
    const auto f = [](double value) { return static_cast<float>(value); };
    // The picture's own uv is mapped into its place in the texture: with place.x 0.5 and width
    // 0.25, a u of 0.5 gives 0.625. The unmapped uv goes along as well.
    return {f(position.x),
            f(position.y),
            f(place.x + uv.x * place.width),
            f(place.y + uv.y * place.height),
            layer,
            f(uv.x),
            f(uv.y),
            colour,
            parameters};
}

std::uint32_t Batcher::beginGeometry(const Residence& home, const Material& material,
                                     const Box& scissor, const Masking& masking) {
    // Add is filed as Normal because Stamp::at has already zeroed the alpha. Layer and effect
    // parameters travel in the vertices, so they do not split a batch.
    const DrawState state{home.texture, material.effect.filter,
                          material.blend == Blend::Add ? Blend::Normal : material.blend, scissor,
                          masking};
    // Only the last batch is compared, which keeps the drawing order: states A, B, A make three
    // batches.
    if (batches.empty() || !(batches.back().state == state))
        batches.push_back({state, indices.size()});
    return static_cast<std::uint32_t>(vertices.size());
}

void Batcher::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Batcher::keepAsLast() {
    // Swapped, so that both keep their storage from frame to frame.
    std::swap(vertices, lastVertices);
    std::swap(indices, lastIndices);
    std::swap(batches, lastBatches);
    // After the swap these hold the geometry from before the last frame, which would otherwise mix
    // with the next one's.
    clear();
}

}  // namespace varnholt
