#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace varnholt {

struct Colour;

/// A colour whose red, green and blue are already multiplied by its opacity.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(Pixel, Pixel) = default;
    static Pixel of(const Colour& colour);
};

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in memory, row by row from the top. Wrapped in a Picture it serves as a pixel canvas.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file.
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

    int width() const { return columns; }
    int height() const { return rows; }
    Pixel& at(int x, int y) { return pixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels[index(x, y)]; }
    Pixel* data() { return pixels.data(); }
    const Pixel* data() const { return pixels.data(); }
    std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }

    /// Lays `other` over it, with its top left at (x, y). What reaches outside is cut off.
    void draw(const Bitmap& other, int x, int y);
    /// Where `box` reaches outside, the edge pixels repeat.
    Bitmap cropped(PixelBox box) const;
    /// Half as wide and high, rounded up.
    Bitmap halved() const;
    Bitmap blurred(int radius) const;
    /// The smallest box that holds everything but clear pixels.
    PixelBox inkedBox() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * columns + x; }

    int columns = 0;
    int rows = 0;
    std::vector<Pixel> pixels;
};

}  // namespace varnholt
