#pragma once

#include "platform/display/effectfile.h"
#include "platform/display/picture.h"

namespace varnholt {

class Decoder;
class Files;

/// Finds pictures, sheets and particle effects in the resources. Asking again is
/// cheap and gives the same object. What is not there is null, and noted in `Files`.
class Library {
public:
    /// Resources are drawn with this many pixels to a unit.
    static constexpr double density = 2;

    explicit Library(const Files& files);
    ~Library();

    PicturePtr picture(std::string_view resource);
    /// A picture from outside the resources, such as a download. Null when it does not decode.
    PicturePtr pictureFromFile(const std::filesystem::path& file);

    /// Named frames: "images/ui.png" as described by "images/ui.json".
    SheetPtr sheet(std::string_view resource);
    /// Equal frames, left to right and row by row; `frames` 0 takes them all.
    SheetPtr sheet(std::string_view resource, int columns, int rows, int frames = 0);

    std::shared_ptr<const EffectFile> effect(std::string_view resource);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    PicturePtr open(const std::filesystem::path& file, std::string name);

    const Files& files;
    std::shared_ptr<Decoder> decoder;
    ByName<PicturePtr> pictures;
    ByName<SheetPtr> sheets;
    ByName<std::shared_ptr<const EffectFile>> effects;
};

}  // namespace varnholt
