#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace varnholt {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file at `path` in one step, through a file with "tmp" appended to its name. True
/// means that the new content is on the disk; on false the old file is as it was.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view content);
/// The first half of `replaceFile`: the content is on the disk in the draft, and the file is as it
/// was. On false there is no draft.
[[nodiscard]] bool writeDraft(const std::filesystem::path& path, std::string_view content);

/// The game's read-only resources and the player's home folder. A name that is empty, starts with
/// "/" or holds ".." or a NUL is refused everywhere, as if no such file could exist.
class Files {
public:
    /// Makes the home's folders and locks it against a second game. Throws std::runtime_error with
    /// a line for the player when that fails or `resources` is no folder. Without `pictures`,
    /// screenshots go to a folder in the home.
    Files(std::filesystem::path resources, std::filesystem::path home,
          std::filesystem::path pictures = {});
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// $XDG_DATA_HOME/varnholt, and the user's own pictures folder.
    static std::filesystem::path defaultHome();
    static std::filesystem::path userPictures();
    static bool isSafeName(std::string_view name);

    /// Only asks: an absent name is not noted as missing.
    bool hasResource(std::string_view name) const;
    std::optional<std::filesystem::path> resourcePath(std::string_view name) const;
    std::optional<std::string> readResource(std::string_view name) const;
    /// A folder among the resources. Only asks, as `hasResource` does.
    std::optional<std::filesystem::path> resourceFolder(std::string_view name) const;

    /// What was asked for and not found. Lookups by name, such as sheet frames and translations,
    /// add their own misses, so that one list shows every gap in the game's content.
    const std::set<std::string>& missing() const { return notFound; }
    void noteMissing(std::string_view name) const;

    bool hasDocument(std::string_view name) const;
    std::optional<std::string> readDocument(std::string_view name) const;
    /// See `replaceFile`.
    [[nodiscard]] bool writeDocument(std::string_view name, std::string_view content);
    /// For a document that must change together with others: write each draft, then replace each
    /// document with its draft, then sync the folder. The draft of "NAME" is "NAMEtmp".
    [[nodiscard]] bool writeDraft(std::string_view name, std::string_view content);
    [[nodiscard]] bool replaceWithDraft(std::string_view name);
    /// Puts the last renames and new drafts of the documents folder on the disk.
    void syncDocuments() const;
    /// Fails rather than replace a document called `to`.
    [[nodiscard]] bool renameDocument(std::string_view from, std::string_view to);
    void removeDocument(std::string_view name);
    const std::filesystem::path& documentsFolder() const { return documents; }

    /// A place in the game's own temporary folder, which is emptied at every start.
    std::optional<std::filesystem::path> temporaryPath(std::string_view name) const;
    /// A name not yet taken in the pictures folder: `stem`, perhaps a number, and ".png".
    std::filesystem::path newPicturePath(std::string_view stem) const;

    /// A random identifier, made at the first start and kept in the home.
    const std::string& deviceID() const { return identifier; }

private:
    std::filesystem::path resources;
    std::filesystem::path documents;
    std::filesystem::path temporary;
    std::filesystem::path pictures;
    std::string identifier;
    int lockDescriptor = -1;
    mutable std::set<std::string> notFound;
};

}  // namespace varnholt
