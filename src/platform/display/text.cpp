/*
 * Lays out a string, turns it into a picture and draws that as one quad. A change of text or style
 * goes through measure(), which replaces the layout, takes its size and drops the raster; the next
 * visible draw() makes a new one for the scale on screen. The constructor ends in setStyle(), so
 * the caret and line queries can rely on a layout.
 */
#include "platform/display/text.h"

#include "platform/render/fonts.h"
#include "platform/render/painter.h"

namespace varnholt {

namespace {

bool isAbout(Vec2 scale, Vec2 other) {
    return std::abs(scale.x / other.x - 1) < 1e-3 && std::abs(scale.y / other.y - 1) < 1e-3;
}

}  // namespace

Text::Text(Display& display, std::string text, Vec2 position, TextStyle style)
    : Shape(display, position, {}), content(std::move(text)) {
    setStyle(std::move(style));
}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (text == content)
        return;
    content = std::move(text);
    measure();
}

void Text::setStyle(TextStyle style) {
    look = std::move(style);
    // This replaces a fill that was set on the object directly.
    fill = look.colour;
    measure();
}

Box Text::linesBox() const {
    const Box& lines = layout->linesBox();
    return {box().x + lines.x, box().y + lines.y, lines.width, lines.height};
}

double Text::letterSize() const {
    return layout->letterSize();
}

double Text::caretPosition(std::size_t offset) const {
    return layout->caretPosition(offset);
}

std::size_t Text::offsetAt(double position) const {
    return layout->offsetAt(position);
}

void Text::measure() {
    layout = std::make_unique<TextLayout>(display().fonts(), content, look);
    width = layout->size().x;
    height = layout->size().y;
    raster.reset();
}

bool Text::needsRaster(Vec2 scale, Millis now) const {
    if (!raster)
        return true;
    // While it grows or shrinks, the old raster is stretched until that would show.
    const bool isChanging = now - lastDrawn < 2 * frameTime && !isAbout(scale, lastScale);
    // With a raster made at scale 1, a growing text gets a new one past 1.3 and a shrinking one
    // none, until two draws in a row have about the same scale.
    return isChanging ? scale.y > rasterScale.y * 1.3 : !isAbout(scale, rasterScale);
}

void Text::draw(Painter& painter, const Transform& toPixels, double opacity) {
    const Vec2 scale = toPixels.scale();
    if (content.empty() || std::min(scale.x, scale.y) < 0.02 ||
        !painter.shows(toPixels.around(box())))
        return;

    const Millis now = painter.canvas().now;
    if (needsRaster(scale, now)) {
        TextLayout::Raster fresh = layout->rasterise(scale);
        raster = Picture::of(std::move(fresh.bitmap));
        rasterBox = fresh.box;
        rasterScale = scale;
    }
    lastScale = scale;
    lastDrawn = now;

    Transform placing = toPixels * Transform{.tx = box().x, .ty = box().y};
    // Turned or stretched text keeps its fractional position, as rounding would make it move in
    // jerks.
    if (placing.isUpright() && isAbout(scale, rasterScale)) {
        placing.tx = std::round(placing.tx);
        placing.ty = std::round(placing.ty);
    }
    painter.drawQuad(cornersOf(rasterBox, placing), {raster.get(), effect, blend}, fill, opacity);
}

}  // namespace varnholt
