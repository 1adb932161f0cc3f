#include "core/savedfiles.h"

#include "core/console.h"
#include "core/gamestats.h"
#include "platform/services/codings.h"
#include "platform/services/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace varnholt {

SavedFiles::SavedFiles(Files& files, const GameStats& gameStats, const Console& console)
    : files(files), gameStats(gameStats), console(console), key(md5Hex(settings::savePassPhrase)) {}

bool SavedFiles::save(std::string_view name, std::string_view jsonText) {
    if (gameStats._customerDebug)
        return false;
    if (unreadable.contains(name))
        setAside(name);
    if (unreadable.contains(name) ||
        !files.writeDocument(name, base64Encode(aesEncrypt(jsonText, key)))) {
        console.print(fmt::format("could not write {}", name));
        behind.emplace(name);
        return false;
    }
    behind.erase(std::string(name));
    return true;
}

Json SavedFiles::load(std::string_view name) {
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
    if (value.is_null()) {
        console.print("file is corrupt");
        setAside(name);
    }
    return value;
}

void SavedFiles::setAside(std::string_view name) {
    std::string aside = fmt::format("{}.unreadable", name);
    for (int number = 2; files.hasDocument(aside); ++number)
        aside = fmt::format("{}.unreadable{}", name, number);

    if (files.renameDocument(name, aside))
        fmt::print(stderr, "The saved file \"{}\" cannot be read and is kept as {}\n", name,
                   (files.documentsFolder() / aside).string());
    if (files.hasDocument(name))
        unreadable.emplace(name);
    else
        unreadable.erase(std::string(name));
}

void SavedFiles::remove(std::string_view name) {
    files.removeDocument(name);
}

}  // namespace varnholt
