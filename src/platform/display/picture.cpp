/*
 * Holds a picture as a source function and a region of it, so that pixels are worked out only when
 * `pixels()` is called. Parts share the source of the picture they come from, while the blurred
 * copy and the table of bright pixels are made at first use and kept. A sheet finds its frames by
 * number or through a map from names to numbers.
 */
#include "platform/display/picture.h"

#include <algorithm>

namespace varnholt {

Picture::Picture(std::string name, Source source, PixelBox region, double density)
    : label(std::move(name)), source(std::move(source)), region(region), density(density) {}

PicturePtr Picture::of(Bitmap bitmap, double density, std::string name) {
    if (bitmap.bytes() == 0)
        bitmap = Bitmap(1, 1);
    const PixelBox whole{0, 0, bitmap.width(), bitmap.height()};
    const auto shared = std::make_shared<const Bitmap>(std::move(bitmap));
    return std::make_shared<Picture>(
        std::move(name), [shared](PixelBox box) { return shared->cropped(box); }, whole, density);
}

PicturePtr Picture::part(PixelBox box, std::string name, double partDensity) const {
    // The box counts from this picture's own corner: x 10 in a region that starts at 100 becomes
    // 110 in the source.
    box.x += region.x;
    box.y += region.y;
    return std::make_shared<Picture>(std::move(name), source, box, partDensity);
}

const PicturePtr& Picture::blurred() const {
    if (!outOfFocus) {
        // At about two units to a pixel the blur looks the same at any resolution, and is cheap.
        Bitmap bitmap = pixels();
        double remaining = density;
        // A density of 2 goes to 1, then 0.5. Handing on what remains keeps the natural size while
        // the pixels shrink.
        for (; remaining > 0.7; remaining /= 2)
            bitmap = bitmap.halved();
        outOfFocus = of(bitmap.blurred(1), remaining, label);
    }
    return outOfFocus;
}

bool Picture::isLitAt(Vec2 uv) const {
    // Put as a negation, so that NaN is refused too.
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1))
        return false;
    if (lit.empty()) {
        const Bitmap bitmap = pixels();
        lit.resize(static_cast<std::size_t>(region.width) * region.height);
        for (std::size_t i = 0; i < lit.size(); ++i)
            lit[i] = bitmap.data()[i].g >= 128;
    }
    // At u = 1 a width of 64 would give column 64; the last is 63.
    const int x = std::min(static_cast<int>(uv.x * region.width), region.width - 1);
    const int y = std::min(static_cast<int>(uv.y * region.height), region.height - 1);
    return lit[static_cast<std::size_t>(y) * region.width + x];
}

Sheet::Sheet(std::vector<PicturePtr> pictures) : frames(std::move(pictures)) {
    // `emplace` keeps the first entry, so of frames with the same name the lowest number is found.
    for (int number = 1; number <= frameCount(); ++number)
        numbers.emplace(frames[number - 1]->name(), number);
}

const PicturePtr& Sheet::frame(int number) const {
    static const PicturePtr none;
    return number >= 1 && number <= frameCount() ? frames[number - 1] : none;
}

const PicturePtr& Sheet::frame(std::string_view name) const {
    return frame(frameNumber(name));
}

int Sheet::frameNumber(std::string_view name) const {
    const auto found = numbers.find(name);
    return found == numbers.end() ? 0 : found->second;
}

}  // namespace varnholt
