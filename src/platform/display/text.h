#pragma once

#include "platform/display/shape.h"
#include "platform/display/textstyle.h"

namespace varnholt {

/// Plain text (never markup) in the colour `fill`, sharp at any scale. Its `width` and `height` are
/// measured; with a wrap width, `width` is that.
class Text : public Shape {
public:
    Text(Display& display, std::string text, Vec2 position, TextStyle style);
    ~Text() override;

    const std::string& text() const { return content; }
    void setText(std::string text);
    const TextStyle& style() const { return look; }
    void setStyle(TextStyle style);

    /// The box of the lines themselves, in its own coordinates.
    Box linesBox() const;
    /// The size its letters are laid out at: under the style's where they shrank to fit.
    double letterSize() const;
    /// How far from its left edge a caret stands before the byte at `offset`, and the reverse.
    double caretPosition(std::size_t offset) const;
    std::size_t offsetAt(double position) const;

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;

private:
    void measure();
    bool needsRaster(Vec2 scale, Millis now) const;

    std::string content;
    TextStyle look;
    std::unique_ptr<class TextLayout> layout;
    PicturePtr raster;
    /// What the raster covers, from the text's top left.
    Box rasterBox;
    Vec2 rasterScale;
    Vec2 lastScale;
    Millis lastDrawn{-1000};
};

}  // namespace varnholt
