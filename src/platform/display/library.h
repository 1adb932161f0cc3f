#pragma once

#include "platform/display/effectfile.h"
#include "platform/display/picture.h"

#include <atomic>
#include <mutex>
#include <set>

namespace varnholt {

class Decoder;
class Files;
class Worker;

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

    /// Until the sizes of the pictures in the folders asked for so far are known.
    void finishMeasuring();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// A picture file's path, and the box of its whole picture, from its header.
    struct Measured {
        std::filesystem::path file;
        std::optional<PixelBox> whole;
    };

    PicturePtr open(const std::filesystem::path& file, const std::optional<PixelBox>& whole,
                    std::string name);
    std::optional<Measured> measuredAhead(std::string_view resource);
    void measureFolderOf(std::string_view resource);

    const Files& files;
    std::shared_ptr<Decoder> decoder;
    ByName<PicturePtr> pictures;
    ByName<SheetPtr> sheets;
    ByName<std::shared_ptr<const EffectFile>> effects;

    /// The folders sent to be measured, on the game's thread.
    std::set<std::string, std::less<>> foldersMeasured;
    std::mutex measuring;
    /// By resource name, filled by the worker.
    ByName<Measured> measured;
    std::atomic<bool> isClosing = false;
    /// Last, so that it stops before what its jobs write to goes.
    std::unique_ptr<Worker> measurer;
};

}  // namespace varnholt
