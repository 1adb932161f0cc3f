/*
 * Arithmetic on premultiplied pixels held row by row. Because each colour channel already carries
 * its opacity, pixels can be added and averaged channel by channel, and Sum, meanOf and Mean build
 * on that; savePng has to divide the opacity out again. All three averages add half the divisor
 * first and so round to the nearest value. Reading files goes through Decoder.
 */
#include "platform/display/bitmap.h"

#include "platform/display/decoder.h"
#include "platform/maths.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>

namespace varnholt {

namespace {

using Byte = std::uint8_t;

struct Sum {
    int r = 0, g = 0, b = 0, a = 0;

    void add(Pixel pixel, int weight = 1) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a * weight;
    }
    Pixel over(int count) const {
        const auto mean = [count](int sum) { return static_cast<Byte>((sum + count / 2) / count); };
        return {mean(r), mean(g), mean(b), mean(a)};
    }
};

/// Two channels at a time, each with a byte of room above it.
Pixel meanOf(const std::array<Pixel, 4>& four) {
    constexpr std::uint32_t everyOther = 0x00ff00ff;
    // The 2 in each half is for rounding. A channel's four bytes then come to at most 1022, which
    // fits in 10 bits, so it cannot run into the other channel.
    std::uint32_t even = 0x00020002;
    std::uint32_t odd = 0x00020002;
    for (const Pixel pixel : four) {
        const auto bits = std::bit_cast<std::uint32_t>(pixel);
        even += bits & everyOther;
        odd += bits >> 8 & everyOther;
    }
    return std::bit_cast<Pixel>((even >> 2 & everyOther) | (odd >> 2 & everyOther) << 8);
}

/// `Sum::over` for a count that is known only at run time, by a multiplication in place of the
/// division, which would take most of a blur's time. Exact for counts below 4096.
class Mean {
public:
    // The 1 keeps the reciprocal just above the true value, or exact quotients would fall short.
    // For a count of 5 and a total of 13, (13 + 2) * 858993460 >> 32 is 3, where 858993459 would
    // give 2.
    explicit Mean(int count)
        : half(count / 2), reciprocal((std::uint64_t{1} << 32) / static_cast<unsigned>(count) + 1) {
    }

    Pixel of(const Sum& sum) const {
        const auto mean = [this](int total) {
            return static_cast<Byte>(static_cast<std::uint64_t>(total + half) * reciprocal >> 32);
        };
        return {mean(sum.r), mean(sum.g), mean(sum.b), mean(sum.a)};
    }

private:
    int half;
    std::uint64_t reciprocal;
};

/// Blurs the rows and turns them into columns, so that a second call blurs the other way.
Bitmap smearedAndTurned(const Bitmap& from, int radius) {
    Bitmap to(from.height(), from.width());
    const int last = from.width() - 1;
    const Mean mean(2 * radius + 1);
    for (int y = 0; y < from.height(); ++y) {
        const Pixel* row = &from.at(0, y);
        Sum sum;
        for (int x = -radius; x <= radius; ++x)
            sum.add(row[std::clamp(x, 0, last)]);
        for (int x = 0; x <= last; ++x) {
            to.at(y, x) = mean.of(sum);
            // Slides the window by one: with a radius of 2 at x = 5 it holds 3 to 7, so 8 comes in
            // and 3 goes out. Past an edge the edge pixel stands in, as in the first sum, so the
            // two stay in step.
            sum.add(row[std::min(x + radius + 1, last)]);
            sum.add(row[std::max(x - radius, 0)], -1);
        }
    }
    return to;
}

}  // namespace

Pixel Pixel::of(const Colour& colour) {
    // Written so that a NaN comes out as 0.
    const auto limited = [](double share) { return share > 0 ? (share < 1 ? share : 1) : 0; };
    const double opacity = limited(colour.a) * 255;
    const auto byte = [&](double share) {
        return static_cast<Byte>(limited(share) * opacity + 0.499);
    };
    // Opacity is rounded like the colours, so none can exceed it: full red at half opacity gives
    // 127.5 + 0.499, cut to 127, for both.
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : columns(width), rows(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    const auto whole = Decoder::measure(file);
    return whole ? Decoder().read(file, *whole) : std::nullopt;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // An opacity of 0 cannot be divided by, and 255 changes nothing. Otherwise 64 at opacity
        // 128 becomes 127.
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        for (Byte* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<Byte>(std::min(255, *channel * 255 / pixel.a));
    }
    // The surface borrows the memory of straight, which therefore has to outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), columns, rows, 32, columns * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The encoder does not notice a full disk; reading the file back does.
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0 &&
           Decoder().read(file, {0, 0, 1, 1});
}

void Bitmap::draw(const Bitmap& other, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + other.rows, rows); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.columns, columns); ++column) {
            const Pixel above = other.at(column - x, row - y);
            if (above == Pixel{})
                continue;
            // What lies beneath shows through by 255 less the opacity above: black at 128 over
            // opaque white gives 127 in each colour, and 128 + 127 = 255 in opacity.
            Sum sum;
            sum.add(above, 255);
            sum.add(at(column, row), 255 - above.a);
            at(column, row) = sum.over(255);
        }
    }
}

Bitmap Bitmap::cropped(PixelBox box) const {
    Bitmap part(box.width, box.height);
    const int before = std::clamp(-box.x, 0, box.width);
    // For 10 columns, an x of -3 and a width of 20, the row is 3 copies of the first pixel, 10
    // real ones and 7 copies of the last.
    const int within = std::clamp(columns - box.x - before, 0, box.width - before);
    for (int y = 0; y < box.height; ++y) {
        const Pixel* from = &at(0, std::clamp(box.y + y, 0, rows - 1));
        Pixel* to = std::fill_n(&part.at(0, y), before, from[0]);
        if (within > 0)
            to = std::copy_n(from + box.x + before, within, to);
        std::fill_n(to, box.width - before - within, from[columns - 1]);
    }
    return part;
}

Bitmap Bitmap::halved() const {
    Bitmap half((columns + 1) / 2, (rows + 1) / 2);
    Pixel* to = half.data();
    for (int y = 0; y < rows; y += 2) {
        const Pixel* upper = &at(0, y);
        const Pixel* lower = &at(0, std::min(y + 1, rows - 1));
        for (int x = 0; x < columns; x += 2) {
            const int next = x + 1 < columns ? x + 1 : x;
            *to++ = meanOf({upper[x], upper[next], lower[x], lower[next]});
        }
    }
    return half;
}

Bitmap Bitmap::blurred(int radius) const {
    // Two box blurs each way are close enough to a bell curve.
    Bitmap result = *this;
    // Each pass turns the picture, so the count must be even to bring it upright again, with rows
    // and columns blurred in turn.
    for (int pass = 0; pass < 4; ++pass)
        result = smearedAndTurned(result, radius);
    return result;
}

PixelBox Bitmap::inkedBox() const {
    int left = columns, right = 0, top = rows, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        const Pixel* row = &at(0, y);
        int first = 0;
        while (first < columns && row[first] == Pixel{})
            ++first;
        if (first == columns)
            continue;
        int end = columns;
        // Cannot run past the start, as the row is known to hold a pixel that is not clear.
        while (row[end - 1] == Pixel{})
            --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

}  // namespace varnholt
