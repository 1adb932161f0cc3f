/*
 * Gathers the frames of the listed sheets into one table by name at construction, from which
 * getPicture() and, through it, getImage() are answered.
 */
#include "utils/assetsmanager.h"

#include "core/console.h"
#include "platform/display/group.h"
#include "platform/display/library.h"
#include "platform/services/files.h"

namespace varnholt {

namespace {

/// Of two frames with one name, the later sheet's wins.
constexpr std::array sheetFiles{"images/ui.png", "images/ui2.png", "minigame/images/images.png",
                                "images/assets/day/trees0.png", "images/assets/day/trees1.png"};

}  // namespace

AssetsManager::AssetsManager(Library& library, const Files& files, const Console& console)
    : files(files), console(console) {
    for (const char* file : sheetFiles) {
        const SheetPtr sheet = library.sheet(file);
        // Frames count from 1. A null sheet adds nothing, so its names are later treated as
        // missing.
        for (int number = 1; sheet && number <= sheet->frameCount(); ++number)
            frames[sheet->frame(number)->name()] = sheet->frame(number);
    }
}

PicturePtr AssetsManager::getPicture(std::string_view name) const {
    auto found = frames.find(name);
    if (found == frames.end()) {
        console.print("could not find image = " + std::string(name));
        files.noteMissing(name);
        found = frames.find(placeholder);
    }
    // Null when not even the placeholder is in a sheet.
    return found == frames.end() ? nullptr : found->second;
}

Handle<Image> AssetsManager::getImage(Group& parent, std::string_view name, Vec2 centre,
                                      std::optional<Vec2> size) const {
    // A size meant for the real picture would stretch the placeholder, so it is dropped for an
    // unknown name.
    return parent.addImage(getPicture(name), centre, has(name) ? size : std::nullopt);
}

}  // namespace varnholt
