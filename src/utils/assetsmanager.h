#pragma once

#include "platform/display/fwd.h"
#include "platform/maths.h"

#include <map>
#include <optional>
#include <string>

namespace varnholt {

class Console;
class Files;
class Library;

/// Finds a picture by its frame name in whichever of the game's named sheets holds it.
class AssetsManager {
public:
    AssetsManager(Library& library, const Files& files, const Console& console);

    /// The name of the placeholder, a small clear picture.
    static constexpr std::string_view placeholder = "tmp";

    bool has(std::string_view name) const { return frames.contains(name); }
    /// The placeholder for a name that no sheet holds; the name is then noted as missing.
    PicturePtr getPicture(std::string_view name) const;
    /// At its natural size unless one is given. The placeholder always has its own.
    Handle<Image> getImage(Group& parent, std::string_view name, Vec2 centre = {},
                           std::optional<Vec2> size = {}) const;

private:
    const Files& files;
    const Console& console;
    std::map<std::string, PicturePtr, std::less<>> frames;
};

}  // namespace varnholt
