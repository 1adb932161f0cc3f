#pragma once

#include "core/record/recordlanguage.h"
#include "core/text.h"
#include "platform/events.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <type_traits>

namespace varnholt {

class Console;

inline constexpr std::array<const char*, 11> languageCodes{"en", "de", "es", "fr", "it", "id",
                                                           "ja", "ko", "nl", "pt", "ru"};

/// What goes in place of a "<>" marker: a text, a number or nothing.
struct MarkerValue {
    MarkerValue() = default;
    MarkerValue(std::string text) : text(std::move(text)) {}
    MarkerValue(std::string_view text) : text(text) {}
    MarkerValue(const char* text) : text(text) {}
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    MarkerValue(Number number) : text(numberText(static_cast<double>(number))) {}

    std::optional<std::string> text;
};

/// Turns the English texts in the code into what the player reads.
class Language : public RecordLanguage {
public:
    /// English, without translations.
    Language() = default;
    /// Starts in English. `folder` holds one flat JSON object for each language, as "de.json".
    Language(std::filesystem::path folder, const Console& console);

    /// The text of `key` with `a` and `b` in place of its first "<>" markers. All of it comes in
    /// upper case when the key has no lower-case letter, and in lower case otherwise.
    std::string translate(std::string_view key, const MarkerValue& a = {},
                          const MarkerValue& b = {}) const;

    /// Takes any code; one without translations shows English. The player's choice is kept by
    /// storing the result in `gameStats.language`.
    std::string setLanguage(std::string_view code) override;
    /// Takes the device's language, such as "de_AT", when the game has it, and English otherwise.
    std::string setDeviceLanguage(std::string_view locale);
    std::string getLanguage() const override { return current; }
    std::string newCityName() const override { return translate("New City"); }

    /// The font of ordinary texts, which must have the language's letters.
    const char* _textFont() const;

    /// The keys that were asked for in another language than English and not found.
    const std::set<std::string>& missingKeys() const { return missing; }
    /// Prints every key of the current language.
    void dumpStrings() const;

    Signal<> changed;

private:
    std::string lookUp(std::string_view key) const;
    void print(const std::string& line) const;

    std::filesystem::path folder;
    const Console* console = nullptr;
    std::string current = "en";
    std::map<std::string, std::string, std::less<>> texts;
    mutable std::set<std::string> missing;
};

}  // namespace varnholt
