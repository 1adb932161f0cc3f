/*
 * Finds the current language's text for an English key and fills values into it. setLanguage()
 * replaces the whole table and then emits changed; translate() reads the table through lookUp(),
 * which falls back on the key itself. English therefore needs no table.
 */
#include "utils/language.h"

#include "core/console.h"
#include "core/constants.h"
#include "core/json.h"
#include "platform/display/textstyle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace varnholt {
namespace {

bool isKnown(std::string_view code) {
    return std::find(languageCodes.begin(), languageCodes.end(), code) != languageCodes.end();
}

void fillMarker(std::string& text, const MarkerValue& value) {
    constexpr std::string_view marker = "<>";
    if (const auto at = text.find(marker); value.text && at != std::string::npos)
        text.replace(at, marker.size(), *value.text);
}

}  // namespace

Language::Language(std::filesystem::path folder, const Console& console)
    : folder(std::move(folder)), console(&console) {}

std::string Language::translate(std::string_view key, const MarkerValue& a,
                                const MarkerValue& b) const {
    std::string text = lookUp(key);
    // Each call fills the first marker left, so a must go before b. Both go in before the change
    // of case, which therefore applies to the values too.
    fillMarker(text, a);
    fillMarker(text, b);
    // A key without small letters asks for capitals. Otherwise everything is put in small letters,
    // and the game's title then gets its own spelling back.
    if (key == toUpper(key))
        return toUpper(text);
    return replaceAll(toLower(text), toLower(gameTitle), gameTitle);
}

std::string Language::setLanguage(std::string_view code) {
    current = toLower(code);
    texts.clear();
    // The code may come from the server's copy of the record, so only known ones name a file.
    if (current != "en" && isKnown(current) && !folder.empty()) {
        std::ifstream file(folder / (current + ".json"));
        // Parsing does not throw: a missing or broken file gives a value that is no object, so
        // texts stays empty and the keys are shown.
        const Json table = Json::parse(file, nullptr, false);
        if (table.is_object())
            for (const auto& entry : table.items())
                if (const auto text = asText(entry.value()))
                    texts[entry.key()] = *text;
    }
    print("language set to " + current);
    // Comes last, so that listeners already read the new texts.
    changed.emit();
    return current;
}

std::string Language::setDeviceLanguage(std::string_view locale) {
    std::string code = toLower(left(locale, 2));
    if (code == "in")  // Android's older code for Indonesian.
        code = "id";
    return setLanguage(isKnown(code) ? code : "en");
}

const char* Language::_textFont() const {
    return current == "ru" || current == "ja" || current == "ko" ? systemFontBold : latinTextFont;
}

void Language::dumpStrings() const {
    for (const auto& entry : texts)
        print(entry.first);
}

std::string Language::lookUp(std::string_view key) const {
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    // emplace tells whether the key is new, so a text looked up again and again is printed once.
    if (current != "en" && !key.empty() && missing.emplace(key).second)
        print("missing " + std::string(key));
    return std::string(key);
}

void Language::print(const std::string& line) const {
    if (console)
        console->print(line);
}

}  // namespace varnholt
