#pragma once

#include "core/json.h"

#include <set>

namespace varnholt {

class Console;
class Files;
struct GameStats;

inline constexpr const char* recordFile = "config";
inline constexpr const char* mapFile = "data";

/// The game's two saved files: JSON text, encrypted with AES-256-CBC, in base64.
class SavedFiles {
public:
    SavedFiles(Files& files, const GameStats& gameStats, const Console& console);

    /// True when the new content is on the disk. On false, which is also the answer while
    /// `_customerDebug` is set, the old file is as it was.
    bool save(std::string_view name, std::string_view jsonText);

    /// Null when the file is missing or does not decode; in the second case it is set aside.
    /// A name that begins with "data/" is a resource in plain JSON.
    Json load(std::string_view name);

    /// Keeps a file of no use to the game from being overwritten, as "NAME.unreadable", so that it
    /// can still be rescued by hand. For callers who find that what they loaded has a wrong shape.
    void setAside(std::string_view name);

    void remove(std::string_view name);

    /// True when the last save of the file did not reach the disk, which then holds an older one.
    bool isBehind(std::string_view name) const { return behind.contains(name); }

private:
    Files& files;
    const GameStats& gameStats;
    const Console& console;
    std::string key;
    /// Files that could not be read and are still in their place.
    std::set<std::string, std::less<>> unreadable;
    std::set<std::string, std::less<>> behind;
};

}  // namespace varnholt
