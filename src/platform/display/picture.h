#pragma once

#include "platform/display/bitmap.h"
#include "platform/display/fwd.h"
#include "platform/maths.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace varnholt {

struct Residence;

/// Something to show: a file, a frame of a sheet, a capture or pixels made by the game. It is
/// immutable, and not decoded or uploaded before it is first drawn.
class Picture {
public:
    /// Gives the pixels of a region, perhaps on another thread.
    using Source = std::function<Bitmap(PixelBox)>;

    /// `density` is the number of pixels to a unit of its natural size.
    Picture(std::string name, Source source, PixelBox region, double density);
    static PicturePtr of(Bitmap bitmap, double density = 1, std::string name = {});

    /// A frame's name, else the file's path, with "#" and the number for a frame of a grid.
    const std::string& name() const { return label; }
    int pixelWidth() const { return region.width; }
    int pixelHeight() const { return region.height; }
    /// The natural size, in units.
    Vec2 size() const { return {region.width / density, region.height / density}; }

    Bitmap pixels() const { return source(region); }
    /// A part of it, in pixels, as a picture of its own.
    PicturePtr part(PixelBox box, std::string name, double partDensity) const;
    /// The same picture out of focus. Made once.
    const PicturePtr& blurred() const;
    /// Whether it is bright at (u, v), each 0 to 1: the hit test of a mask.
    bool isLitAt(Vec2 uv) const;

private:
    friend class Textures;
    static constexpr int levels = 5;

    std::string label;
    Source source;
    PixelBox region;
    double density;
    mutable PicturePtr outOfFocus;
    mutable std::vector<bool> lit;
    /// Where the renderer keeps it: in the atlas at full size, half size and so on, and alone.
    mutable std::array<std::shared_ptr<Residence>, levels> inAtlas;
    mutable std::shared_ptr<Residence> alone;
};

/// The frames of one picture file, numbered from 1.
class Sheet {
public:
    explicit Sheet(std::vector<PicturePtr> frames);

    int frameCount() const { return static_cast<int>(frames.size()); }
    /// Null for a frame that it does not have. Kept as long as the sheet is.
    const PicturePtr& frame(int number) const;
    const PicturePtr& frame(std::string_view name) const;
    /// 0 for a name that it does not have.
    int frameNumber(std::string_view name) const;

private:
    std::vector<PicturePtr> frames;
    std::map<std::string, int, std::less<>> numbers;
};

}  // namespace varnholt
