/*
 * Keeps the game's files in separate folders: read-only resources, lasting documents, temporary
 * files and pictures. Construction prepares the home folder and locks it until destruction, so one
 * game at a time uses it. Names from callers are checked before they are joined to a folder.
 * Documents are written to a draft beside the target, synced and then renamed over it, so an
 * interrupted write leaves the old content in place. That can happen in one call, or in steps when
 * several documents belong together.
 */
#include "platform/services/files.h"

#include "platform/services/codings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace varnholt {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t deviceIDLength = 32;

// A variable that is unset, empty or holds a relative path gives the fallback.
fs::path folderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : fallback;
}

fs::path userHome() {
    return folderFromEnvironment("HOME", ".");
}

// The overload with an error code does not throw; a failed lookup counts as no file.
bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// `write` may take only part of the content: if it takes 4 of 10 bytes, the loop goes on with the
// other 6. An interrupted call returns -1, which `max` turns into 0 so that the same bytes are
// tried again.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

// The draft sits in the same folder as its target, because a rename can replace a file in one step
// only within one file system. "save" gets the draft "savetmp".
std::string draftOf(const fs::path& path) {
    return path.string() + "tmp";
}

/// A rename is only safe from a power cut once its folder is on the disk too.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

[[noreturn]] void refuseHome(const fs::path& home, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot use the folder {}: {}", home.string(), reason));
}

// The lock lasts as long as the returned descriptor stays open. O_CLOEXEC keeps programs started
// by the game from inheriting it, which would hold the lock after the game has ended.
int lockHome(const fs::path& home) {
    const int descriptor = open((home / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        refuseHome(home, std::strerror(errno));
    // Only a lock held by someone else refuses the folder. Any other error, as from a file system
    // without locks, lets the game start.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        refuseHome(home, "another game is already running in it");
    }
    return descriptor;
}

/// Empty when there is none and none can be stored.
std::string keepDeviceID(const fs::path& file) {
    std::string id = readFile(file).value_or("");
    // For a text of nothing but blanks the search gives `npos`, and adding 1 wraps to 0, so the
    // whole text is erased.
    id.erase(id.find_last_not_of(" \r\n") + 1);
    // An identifier that percent encoding would change is replaced by a new one, so the one in use
    // can go into an address as it stands.
    if (!id.empty() && percentEncode(id) == id)
        return id;
    id = secureRandomHex(deviceIDLength);
    return replaceFile(file, id + "\n") ? id : "";
}

}  // namespace

// A read error halfway gives nothing, not the part read so far. A folder can be opened but not
// read, so it gives nothing too.
std::optional<std::string> readFile(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::string content;
    std::array<char, 1 << 16> block;
    ssize_t count = 0;
    do {
        count = read(descriptor, block.data(), block.size());
        if (count > 0)
            content.append(block.data(), static_cast<std::size_t>(count));
    } while (count > 0 || (count < 0 && errno == EINTR));
    close(descriptor);
    if (count < 0)
        return std::nullopt;
    return content;
}

bool writeDraft(const fs::path& path, std::string_view content) {
    const std::string draft = draftOf(path);
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const bool isWritten = writeAll(descriptor, content) && fsync(descriptor) == 0;
    // `close` comes first in the condition so that the descriptor is released even after a failed
    // write. Its own error also counts, as some file systems report a lost write only there.
    if (!(close(descriptor) == 0 && isWritten)) {
        unlink(draft.c_str());
        return false;
    }
    return true;
}

// The order matters: the draft's content is on the disk before the rename makes it visible, so
// whoever reads `path` finds the old content or the new, never a mixture.
bool replaceFile(const fs::path& path, std::string_view content) {
    if (!writeDraft(path, content))
        return false;
    const std::string draft = draftOf(path);
    if (std::rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

Files::Files(fs::path resources, fs::path home, fs::path pictures)
    : resources(std::move(resources)), documents(home / "documents"), temporary(home / "temporary"),
      pictures(pictures.empty() ? home / "pictures" : std::move(pictures)) {
    std::error_code error;
    if (!fs::is_directory(this->resources, error))
        throw std::runtime_error("cannot find the resource folder " + this->resources.string());
    // This also creates `home` itself, which the lock file below needs.
    fs::create_directories(documents, error);
    if (error)
        refuseHome(home, error.message());
    // Creating a folder that already exists succeeds even if it is read-only, so write access is
    // tested separately.
    if (access(documents.c_str(), W_OK) != 0)
        refuseHome(home, std::strerror(errno));

    // The lock comes before the identifier and the clearing of temporary files, so a second game
    // is turned away before it can delete what the first is using.
    lockDescriptor = lockHome(home);
    identifier = keepDeviceID(home / "device-id");
    if (identifier.empty()) {
        // The destructor does not run when a constructor throws, so the lock is released by hand.
        close(lockDescriptor);
        refuseHome(home, "nothing can be written there");
    }
    // Temporary files last for one run. Errors here are passed over, and the game starts
    // regardless.
    fs::remove_all(temporary, error);
    fs::create_directories(temporary, error);
}

Files::~Files() {
    close(lockDescriptor);
}

fs::path Files::defaultHome() {
    return folderFromEnvironment("XDG_DATA_HOME", userHome() / ".local/share") / "varnholt";
}

fs::path Files::userPictures() {
    const fs::path config = folderFromEnvironment("XDG_CONFIG_HOME", userHome() / ".config");
    const std::string folders = readFile(config / "user-dirs.dirs").value_or("");
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    const std::size_t found = folders.find(key);
    if (found == std::string::npos)
        return userHome() / "Pictures";

    const std::size_t start = found + key.size();
    const std::string value = folders.substr(start, folders.find('"', start) - start);
    constexpr std::string_view inHome = "$HOME/";
    // "$HOME/Bilder" is cut to "Bilder" and joined to the home folder. An absolute value such as
    // "/data/p" replaces the home folder, since joining an absolute path drops what is on its
    // left.
    return userHome() / (value.starts_with(inHome) ? value.substr(inHome.size()) : value);
}

// A leading slash would replace the base folder when joined, ".." could climb out of it, and a
// zero would cut the name short in system calls. Subfolders such as "a/b" are allowed, while
// "a..b" is refused along with real parent steps.
bool Files::isSafeName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool Files::hasResource(std::string_view name) const {
    return isSafeName(name) && isFile(resources / name);
}

// Failed lookups are noted here, and so are those of `readResource`, which comes through this
// method. `hasResource` and `resourceFolder` note nothing.
std::optional<fs::path> Files::resourcePath(std::string_view name) const {
    if (hasResource(name))
        return resources / name;
    noteMissing(name);
    return std::nullopt;
}

std::optional<fs::path> Files::resourceFolder(std::string_view name) const {
    std::error_code ignored;
    if (isSafeName(name) && fs::is_directory(resources / name, ignored))
        return resources / name;
    return std::nullopt;
}

std::optional<std::string> Files::readResource(std::string_view name) const {
    const auto path = resourcePath(name);
    return path ? readFile(*path) : std::nullopt;
}

void Files::noteMissing(std::string_view name) const {
    notFound.emplace(name);
}

bool Files::hasDocument(std::string_view name) const {
    std::error_code ignored;
    return isSafeName(name) && fs::exists(documents / name, ignored);
}

std::optional<std::string> Files::readDocument(std::string_view name) const {
    return isSafeName(name) ? readFile(documents / name) : std::nullopt;
}

bool Files::writeDocument(std::string_view name, std::string_view content) {
    return isSafeName(name) && replaceFile(documents / name, content);
}

bool Files::writeDraft(std::string_view name, std::string_view content) {
    // The qualified name picks the free function, which this method would otherwise hide.
    return isSafeName(name) && varnholt::writeDraft(documents / name, content);
}

// Unlike `replaceFile`, this neither syncs the folder nor deletes the draft on failure. A caller
// can write several drafts, put them all in place and then call `syncDocuments` once.
bool Files::replaceWithDraft(std::string_view name) {
    if (!isSafeName(name))
        return false;
    const fs::path path = documents / name;
    return std::rename(draftOf(path).c_str(), path.c_str()) == 0;
}

void Files::syncDocuments() const {
    syncFolder(documents);
}

bool Files::renameDocument(std::string_view from, std::string_view to) {
    // A rename would silently replace an existing target, so a name already in use is refused.
    if (!isSafeName(from) || !isSafeName(to) || hasDocument(to))
        return false;
    std::error_code error;
    fs::rename(documents / from, documents / to, error);
    syncFolder(documents);
    return !error;
}

void Files::removeDocument(std::string_view name) {
    std::error_code ignored;
    if (isSafeName(name))
        fs::remove(documents / name, ignored);
}

// Only builds the path; the file need not exist.
std::optional<fs::path> Files::temporaryPath(std::string_view name) const {
    if (!isSafeName(name))
        return std::nullopt;
    return temporary / name;
}

fs::path Files::newPicturePath(std::string_view stem) const {
    std::error_code ignored;
    fs::create_directories(pictures, ignored);
    std::string name(stem);
    // Without slashes the stem stays a single name inside the pictures folder.
    std::erase_if(name, [](char c) { return c == '/' || c == '\0'; });
    fs::path path = pictures / (name + ".png");
    // With "a.png" and "a-2.png" taken, the result is "a-3.png". A lookup error counts as not
    // taken, which ends the search.
    for (int number = 2; fs::exists(path, ignored); ++number)
        path = pictures / fmt::format("{}-{}.png", name, number);
    return path;
}

}  // namespace varnholt
