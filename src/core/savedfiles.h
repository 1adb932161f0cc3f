#pragma once

#include "core/json.h"

#include <functional>
#include <set>
#include <span>

namespace varnholt {

class Console;
class Files;
struct GameStats;

inline constexpr const char* recordFile = "config";
inline constexpr const char* mapFile = "data";
/// Names the drafts of a save of several files once all of them are on the disk, and goes when
/// every file has been replaced. Plain JSON: a list of [name, MD5 of the draft].
inline constexpr const char* journalFile = "journal";

/// The steps of a save of several files, for tests that stop it as a kill would.
enum class SaveStep { Drafted, Replaced, Done };

struct SavedFile {
    std::string_view name;
    std::string_view jsonText;
};

/// The game's two saved files: JSON text, encrypted with AES-256-CBC, in base64.
class SavedFiles {
public:
    /// Finishes a save of several files that a kill cut off, before anything is read.
    SavedFiles(Files& files, const GameStats& gameStats, const Console& console);

    /// True when the new content is on the disk. On false, which is also the answer while
    /// `_customerDebug` is set, the old file is as it was.
    bool save(std::string_view name, std::string_view jsonText);
    /// Replaces the files as one: none is replaced before the drafts of all are on the disk, and a
    /// save cut off after that is finished at the next start. On false every file is as it was.
    bool save(std::span<const SavedFile> saved);

    /// Null when the file is missing or does not decode; in the second case it is set aside.
    /// A name that begins with "data/" is a resource in plain JSON.
    Json load(std::string_view name);

    /// Keeps a file of no use to the game from being overwritten, as "NAME.unreadable", so that it
    /// can still be rescued by hand. For callers who find that what they loaded has a wrong shape.
    void setAside(std::string_view name);

    void remove(std::string_view name);

    /// True when the last save of the file did not reach the disk, which then holds an older one.
    bool isBehind(std::string_view name) const { return behind.contains(name); }

    /// Called after each step of a save of several files, with the file that it concerns.
    std::function<void(SaveStep, std::string_view name)> onStep;

private:
    /// Puts in place the drafts that a journal names and that are whole, and drops every other.
    /// False when a journal remains, whose save could not be finished.
    bool finishCutSave();
    /// The drafts and then the journal, which names them.
    bool writeDrafts(std::span<const SavedFile> saved);
    /// The file is set aside first if it could not be read. False when it is still in the way.
    bool isFree(std::string_view name);
    void fallBehind(std::span<const SavedFile> saved);
    void step(SaveStep done, std::string_view name = {}) const;

    Files& files;
    const GameStats& gameStats;
    const Console& console;
    std::string key;
    /// Files that could not be read and are still in their place.
    std::set<std::string, std::less<>> unreadable;
    std::set<std::string, std::less<>> behind;
};

}  // namespace varnholt
