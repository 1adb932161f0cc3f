/*
 * Turns picture files into premultiplied Bitmaps, one region at a time. read asks surfaceOf for
 * the decoded surface, which comes from recent or from decode, run with the mutex released. recent
 * and decoding are touched only under the mutex; the pixels are copied outside it, and the
 * shared_ptr keeps the surface alive even if its entry is dropped meanwhile.
 */
#include "platform/display/decoder.h"

#include <SDL_image.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>

namespace varnholt {

namespace {

/// Enough for all the sheets that a large city draws on. Decoding one again stalls a frame.
constexpr std::size_t keptBytes = std::size_t{112} << 20;
constexpr int largestSide = 8192;

Pixel premultiplied(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    // Adding 127 rounds to nearest: 201 at opacity 128 comes to 100.9 and gives 101.
    const auto times = [a](Uint8 value) { return static_cast<Uint8>((value * a + 127) / 255); };
    return {times(r), times(g), times(b), a};
}

std::array<Pixel, 256> paletteOf(SDL_Surface& surface) {
    // Entries past the file's own colours stay clear.
    std::array<Pixel, 256> colours;
    const SDL_Palette& palette = *surface.format->palette;
    for (int i = 0; i < std::min(palette.ncolors, 256); ++i) {
        const SDL_Color colour = palette.colors[i];
        colours[i] = premultiplied(colour.r, colour.g, colour.b, colour.a);
    }
    if (Uint32 key = 0; SDL_GetColorKey(&surface, &key) == 0 && key < colours.size())
        colours[key] = {};
    return colours;
}

/// With a palette, or else as RGBA bytes.
std::shared_ptr<SDL_Surface> decode(const std::filesystem::path& file) {
    std::shared_ptr<SDL_Surface> surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A surface with a palette takes one byte a pixel instead of four, and read knows both forms.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_INDEX8)
        return surface;
    return {SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

}  // namespace

// Left to the first load, the codecs could be started by two threads at once.
Decoder::Decoder() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<PixelBox> Decoder::measure(const std::filesystem::path& file) {
    PixelBox box;
    if (!stbi_info(file.c_str(), &box.width, &box.height, nullptr) ||
        std::min(box.width, box.height) < 1 || std::max(box.width, box.height) > largestSide)
        return {};
    return box;
}

std::optional<Bitmap> Decoder::read(const std::filesystem::path& file, PixelBox region) {
    const auto surface = surfaceOf(file, region);
    if (!surface || region.x < 0 || region.y < 0 || region.x + region.width > surface->w ||
        region.y + region.height > surface->h)
        return {};

    const bool hasPalette = surface->format->palette;
    const auto palette = hasPalette ? paletteOf(*surface) : std::array<Pixel, 256>{};
    Bitmap bitmap(region.width, region.height);
    Pixel* to = bitmap.data();
    for (int y = region.y; y < region.y + region.height; ++y) {
        // Steps by pitch, as the rows of a surface can be padded.
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = region.x; x < region.x + region.width; ++x)
            *to++ = hasPalette
                        ? palette[row[x]]
                        : premultiplied(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
    }
    return bitmap;
}

std::shared_ptr<SDL_Surface> Decoder::surfaceOf(const std::filesystem::path& file,
                                                PixelBox wanted) {
    const auto isThisFile = [&](const Decoded& decoded) {
        return decoded.file.native() == file.native();
    };
    std::unique_lock lock(mutex);
    // Waiting for the other thread to finish a sheet is sooner than decoding it again.
    decoded.wait(lock, [&] { return std::ranges::find(decoding, file) == decoding.end(); });
    const auto known = std::ranges::find_if(recent, isThisFile);
    if (known != recent.end()) {
        recent.splice(recent.begin(), recent, known);
        return recent.front().surface;
    }

    // Entered before the lock is released, so that a second thread asking for the file waits
    // instead of decoding it as well.
    decoding.push_back(file);
    lock.unlock();
    auto surface = decode(file);
    lock.lock();
    std::erase(decoding, file);
    // The lock is held until return, so a woken thread looks only after the sheet is in recent. If
    // the decoding failed or the picture is not kept, it finds nothing and decodes the file
    // itself.
    decoded.notify_all();
    // Only sheets are kept, or a town's many single pictures would push them out.
    if (!surface || (wanted.width == surface->w && wanted.height == surface->h))
        return surface;
    std::size_t bytes = 0;
    // Once the running sum passes the limit, that entry and the older ones go: sheets of 50, 50
    // and 20 MiB add up to 120 and the third is dropped. The new sheet is not counted in this
    // pass.
    recent.remove_if([&](const Decoded& decoded) {
        bytes += static_cast<std::size_t>(decoded.surface->pitch) * decoded.surface->h;
        return bytes > keptBytes;
    });
    recent.push_front({file, surface});
    return surface;
}

}  // namespace varnholt
