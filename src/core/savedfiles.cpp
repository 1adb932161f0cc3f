/*
 * Stores the game's documents encrypted and replaces them so that a kill in the middle of a save
 * can be repaired. A single file is written directly; several go through drafts, then a journal
 * that lists them, then the replacements. The constructor runs `finishCutSave` before anything can
 * be loaded, and each save of several files runs it again. Two sets carry state between calls:
 * `unreadable` protects files that could not be read, and `behind` marks those whose last save
 * failed.
 */
#include "core/savedfiles.h"

#include "core/console.h"
#include "core/gamestats.h"
#include "platform/services/codings.h"
#include "platform/services/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace varnholt {

namespace {

// Has to give the same name that `writeDraft` and `replaceWithDraft` use, since drafts are found
// and removed through it: "data" has the draft "datatmp".
std::string draftOf(std::string_view name) {
    return std::string(name) + "tmp";
}

/// The only files that a journal may put in place.
constexpr std::array<std::string_view, 2> gameFiles{mapFile, recordFile};

}  // namespace

// The MD5 in hexadecimal has 32 characters, the key length of AES-256. With another pass phrase
// the existing files would no longer decrypt, and `load` would set them aside.
SavedFiles::SavedFiles(Files& files, const GameStats& gameStats, const Console& console)
    : files(files), gameStats(gameStats), console(console), key(md5Hex(settings::savePassPhrase)) {
    finishCutSave();
}

bool SavedFiles::save(std::string_view name, std::string_view jsonText) {
    // A save refused here does not count as fallen behind.
    if (gameStats._customerDebug)
        return false;
    // `isFree` comes first, so a file that could not be read is moved away before its name is
    // written to.
    if (!isFree(name) || !files.writeDocument(name, base64Encode(aesEncrypt(jsonText, key)))) {
        fallBehind(std::array{SavedFile{name, jsonText}});
        return false;
    }
    behind.erase(std::string(name));
    return true;
}

bool SavedFiles::save(std::span<const SavedFile> saved) {
    if (gameStats._customerDebug)
        return false;
    // An earlier save is finished first, because the new drafts and journal would take the names
    // of the old ones.
    if (!finishCutSave() || !writeDrafts(saved)) {
        for (const SavedFile& file : saved)
            files.removeDocument(draftOf(file.name));
        files.removeDocument(draftOf(journalFile));
        fallBehind(saved);
        return false;
    }
    // From here on the journal stands for the save: a start after a kill finishes it.
    for (const SavedFile& file : saved) {
        // The journal stays when a replacement fails, so a later `finishCutSave` can still put the
        // remaining drafts in place.
        if (!files.replaceWithDraft(file.name)) {
            fallBehind(saved);
            return false;
        }
        step(SaveStep::Replaced, file.name);
    }
    // The replacements have to be on the disk before the journal goes. In the other order, a power
    // cut could lose both the new files and the list needed to finish them.
    files.syncDocuments();
    files.removeDocument(journalFile);
    step(SaveStep::Done);
    for (const SavedFile& file : saved)
        behind.erase(std::string(file.name));
    return true;
}

bool SavedFiles::writeDrafts(std::span<const SavedFile> saved) {
    Json journal = Json::array();
    for (const SavedFile& file : saved) {
        // The journal's MD5 is taken of the sealed text, so a draft can be checked later without
        // decrypting it.
        const std::string sealed = base64Encode(aesEncrypt(file.jsonText, key));
        if (!isFree(file.name) || !files.writeDraft(file.name, sealed))
            return false;
        step(SaveStep::Drafted, file.name);
        journal.push_back(Json::array({file.name, md5Hex(sealed)}));
    }
    // The journal is written as a draft too, so that a partly written list does not stand under
    // its name.
    if (!files.writeDraft(journalFile, varnholt::jsonText(journal)))
        return false;
    step(SaveStep::Drafted, journalFile);
    if (!files.replaceWithDraft(journalFile))
        return false;
    // The drafts' names and the journal's reach the disk in one go.
    files.syncDocuments();
    step(SaveStep::Replaced, journalFile);
    return true;
}

bool SavedFiles::finishCutSave() {
    if (const auto text = files.readDocument(journalFile)) {
        const Json journal = parseJson(*text);
        bool isFinished = true;
        // A journal that is not a list counts as empty and is removed below.
        for (const Json& entry : journal.is_array() ? journal : Json::array()) {
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() ||
                !entry[1].is_string())
                continue;
            const std::string name = entry[0];
            if (std::ranges::find(gameFiles, name) == gameFiles.end())
                continue;
            // A draft that differs from the journal's belongs to no save that got that far.
            const auto draft = files.readDocument(draftOf(name));
            // A missing draft means that its file was already replaced. After a kill between
            // "data" and "config", only "config" still has a draft to put in place.
            if (draft && md5Hex(*draft) == entry[1].get<std::string>()) {
                console.print(fmt::format("finished the cut save of {}", name));
                // The replacement stands on the left of `&&`, so it is tried even after an earlier
                // one has failed.
                isFinished = files.replaceWithDraft(name) && isFinished;
            }
        }
        files.syncDocuments();
        // Leaves the journal and the remaining drafts for another try.
        if (!isFinished)
            return false;
        files.removeDocument(journalFile);
    }
    // Drafts of a save that did not get that far, which replaced nothing.
    for (const std::string_view name : gameFiles)
        files.removeDocument(draftOf(name));
    files.removeDocument(draftOf(journalFile));
    return true;
}

bool SavedFiles::isFree(std::string_view name) {
    if (unreadable.contains(name))
        setAside(name);
    // Looked up again because `setAside` takes the name out of the set only if the file is really
    // gone from its place.
    return !unreadable.contains(name);
}

void SavedFiles::fallBehind(std::span<const SavedFile> saved) {
    // Reports a file only when it newly falls behind, so repeated failures print one line until a
    // save succeeds.
    for (const SavedFile& file : saved)
        if (behind.emplace(file.name).second)
            console.print(fmt::format("could not write {}", file.name));
}

void SavedFiles::step(SaveStep done, std::string_view name) const {
    // Calling an empty `std::function` would throw.
    if (onStep)
        onStep(done, name);
}

Json SavedFiles::load(std::string_view name) {
    // The slash matters: `mapFile` is plain "data" and has to go on to the encrypted path.
    if (name.starts_with("data/"))
        return parseJson(files.readResource(name).value_or(""));

    const auto envelope = files.readDocument(name);
    if (!envelope) {
        // The fault may pass, so the file stays for another try until a save needs its place.
        if (files.hasDocument(name))
            unreadable.emplace(name);
        return nullptr;
    }
    unreadable.erase(std::string(name));

    const auto sealed = base64Decode(*envelope);
    const auto text = sealed ? aesDecrypt(*sealed, key) : std::nullopt;
    Json value = parseJson(text.value_or(""));
    // Bad base64, a failed decryption and text that is not JSON all arrive here as null and are
    // treated alike.
    if (value.is_null()) {
        console.print("file is corrupt");
        setAside(name);
    }
    return value;
}

void SavedFiles::setAside(std::string_view name) {
    std::string aside = fmt::format("{}.unreadable", name);
    // Looks for the first free name, so earlier copies are kept: "config.unreadable", then
    // "config.unreadable2", then "config.unreadable3".
    for (int number = 2; files.hasDocument(aside); ++number)
        aside = fmt::format("{}.unreadable{}", name, number);

    if (files.renameDocument(name, aside))
        fmt::print(stderr, "The saved file \"{}\" cannot be read and is kept as {}\n", name,
                   (files.documentsFolder() / aside).string());
    // What counts is whether the file is still in its place, not what the rename returned. While
    // it is, `isFree` keeps saves from overwriting it.
    if (files.hasDocument(name))
        unreadable.emplace(name);
    else
        unreadable.erase(std::string(name));
}

void SavedFiles::remove(std::string_view name) {
    files.removeDocument(name);
}

}  // namespace varnholt
