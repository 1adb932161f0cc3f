#pragma once

#include "platform/display/bitmap.h"

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>

struct SDL_Surface;

namespace varnholt {

/// Decodes picture files, and keeps the latest in their compact form, because the frames of a sheet
/// are asked for one by one. Any thread may use it.
class Decoder {
public:
    Decoder();

    /// The box of the whole picture, from the file's header alone.
    static std::optional<PixelBox> measure(const std::filesystem::path& file);
    /// Nothing when the file does not decode or `region` is not within it.
    std::optional<Bitmap> read(const std::filesystem::path& file, PixelBox region);

private:
    struct Decoded {
        std::filesystem::path file;
        std::shared_ptr<SDL_Surface> surface;
    };

    std::shared_ptr<SDL_Surface> surfaceOf(const std::filesystem::path& file, PixelBox wanted);

    std::mutex mutex;
    std::condition_variable decoded;
    /// The last used first.
    std::list<Decoded> recent;
    /// The files that a thread is decoding now.
    std::vector<std::filesystem::path> decoding;
};

}  // namespace varnholt
