/*
 * Finds resources by name, opens them and remembers the result, null included, so a missing one is
 * not searched for on each request. Sheets and effects are built on `picture`, which needs the
 * size of a file before it can open it. The first picture of a folder is measured on the calling
 * thread, while a worker measures the folder into `measured`, a map that both threads use and
 * `measuring` guards.
 */
#include "platform/display/library.h"

#include "platform/display/decoder.h"
#include "platform/render/worker.h"
#include "platform/services/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace varnholt {

namespace {

template <class Cache, class Load>
auto remembered(Cache& cache, std::string_view name, Load load) {
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache.emplace(name, load()).first;
    return found->second;
}

// One frame without a name or a full box fails the whole sheet, as the JSON library throws and the
// handler gives null.
SheetPtr cutByDescription(const Picture& whole, const std::string& description) try {
    const auto json = nlohmann::json::parse(description);
    const double scale = json.value("scale", Library::density);
    std::vector<PicturePtr> frames;
    for (const auto& frame : json.at("frames"))
        frames.push_back(
            whole.part({frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")},
                       frame.at("name"), scale));
    return std::make_shared<Sheet>(std::move(frames));
} catch (const nlohmann::json::exception&) {
    return nullptr;
}

SheetPtr cutIntoGrid(const Picture& whole, int columns, int rows, int count) {
    const int width = whole.pixelWidth() / columns;
    const int height = whole.pixelHeight() / rows;
    std::vector<PicturePtr> frames;
    // With 4 columns, `i` 6 is column 2 of row 1, counted from 0, and its name ends in #7. Pixels
    // that do not divide evenly are left out at the right and bottom. Neither `columns` nor `rows`
    // may be 0.
    for (int i = 0; i < count; ++i)
        frames.push_back(whole.part({i % columns * width, i / columns * height, width, height},
                                    fmt::format("{}#{}", whole.name(), i + 1), Library::density));
    return std::make_shared<Sheet>(std::move(frames));
}

}  // namespace

Library::Library(const Files& files)
    : files(files), decoder(std::make_shared<Decoder>()), measurer(std::make_unique<Worker>()) {}

Library::~Library() {
    // Tells a job in the middle of a folder to stop at its next file, so that closing does not
    // wait for all of it.
    isClosing = true;
}

PicturePtr Library::picture(std::string_view resource) {
    return remembered(pictures, resource, [&]() -> PicturePtr {
        PicturePtr found;
        if (auto known = measuredAhead(resource)) {
            found = open(known->file, known->whole, std::string(resource));
        } else {
            const auto path = files.resourcePath(resource);
            found = path ? open(*path, Decoder::measure(*path), std::string(resource)) : nullptr;
            measureFolderOf(resource);
        }
        if (!found)
            files.noteMissing(resource);
        return found;
    });
}

std::optional<Library::Measured> Library::measuredAhead(std::string_view resource) {
    const std::lock_guard lock(measuring);
    const auto found = measured.find(resource);
    return found == measured.end() ? std::nullopt : std::optional(found->second);
}

// The first picture of a folder is measured where it is asked for; the others of the folder, as
// the tiles of a kind of building first seen in a pan, then find their sizes here without
// reading their files on the game's thread.
void Library::measureFolderOf(std::string_view resource) {
    const std::string_view folder = resource.substr(0, resource.rfind('/'));
    if (folder.size() == resource.size() || foldersMeasured.contains(folder))
        return;
    // Entered before the folder is looked for, so that a missing one is also tried just once.
    foldersMeasured.emplace(folder);
    const auto path = files.resourceFolder(folder);
    if (!path)
        return;
    measurer->post([this, folder = std::string(folder), path = *path]() -> Action {
        namespace fs = std::filesystem;
        std::error_code failed;
        for (auto entry = fs::directory_iterator(path, failed);
             !failed && entry != fs::directory_iterator() && !isClosing; entry.increment(failed)) {
            const fs::path& file = entry->path();
            // Kept apart from `failed`, so that one unreadable file is passed over and the rest
            // are still measured.
            std::error_code ignored;
            if (!entry->is_regular_file(ignored) ||
                (file.extension() != ".png" && file.extension() != ".jpg"))
                continue;
            // Measured before the lock is taken, so the game's thread may have to wait for an
            // insertion but not for the reading of a file.
            Measured found{file, Decoder::measure(file)};
            const std::lock_guard lock(measuring);
            measured.emplace(fmt::format("{}/{}", folder, file.filename().string()),
                             std::move(found));
        }
        return {};
    });
}

void Library::finishMeasuring() {
    measurer->finish();
}

PicturePtr Library::open(const std::filesystem::path& file, const std::optional<PixelBox>& whole,
                         std::string name) {
    if (!whole)
        return nullptr;
    // The function keeps a share of the decoder, so it stays usable after the library is gone. A
    // region that cannot be read yields a bitmap of the size asked for rather than nothing.
    const auto source = [decoder = decoder, file](PixelBox region) {
        auto bitmap = decoder->read(file, region);
        return bitmap ? std::move(*bitmap) : Bitmap(region.width, region.height);
    };
    return std::make_shared<Picture>(std::move(name), source, *whole, density);
}

PicturePtr Library::pictureFromFile(const std::filesystem::path& file) {
    constexpr int largestSide = 4096;
    // The size is checked before the bitmap is loaded, so an oversized file is refused without
    // decoding it: 5000 by 10 is too large by its width alone.
    const auto whole = Decoder::measure(file);
    if (!whole || std::max(whole->width, whole->height) > largestSide)
        return nullptr;
    auto bitmap = Bitmap::load(file);
    return bitmap ? Picture::of(std::move(*bitmap), 1, file.filename()) : nullptr;
}

SheetPtr Library::sheet(std::string_view resource) {
    return remembered(sheets, resource, [&]() -> SheetPtr {
        const std::string name = std::filesystem::path(resource).replace_extension(".json");
        const PicturePtr whole = picture(resource);
        const auto description = files.readResource(name);
        SheetPtr found = whole && description ? cutByDescription(*whole, *description) : nullptr;
        if (!found)
            files.noteMissing(name);
        return found;
    });
}

SheetPtr Library::sheet(std::string_view resource, int columns, int rows, int frames) {
    // Settled before the key is made, so 4 by 2 with `frames` 0 and with 8 share one sheet.
    const int count = frames > 0 ? frames : columns * rows;
    return remembered(sheets, fmt::format("{} {}x{} {}", resource, columns, rows, count), [&] {
        const PicturePtr whole = picture(resource);
        return whole ? cutIntoGrid(*whole, columns, rows, count) : nullptr;
    });
}

std::shared_ptr<const EffectFile> Library::effect(std::string_view resource) {
    return remembered(effects, resource, [&]() -> std::shared_ptr<const EffectFile> {
        auto parsed = EffectFile::parse(files.readResource(resource).value_or(""));
        if (!parsed) {
            files.noteMissing(resource);
            return nullptr;
        }
        // Set now, as the effect is const once shared. If the texture is missing, the effect is
        // still returned, with a null picture.
        parsed->picture = picture(parsed->texture);
        return std::make_shared<const EffectFile>(std::move(*parsed));
    });
}

}  // namespace varnholt
