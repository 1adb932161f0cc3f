/*
 * Checks the translation tables against the texts that the game uses. The first test proves the
 * key scanner on a sample of awkward code, since the second relies on it: there the keys in use
 * and each language's table are compared in both directions, along with markers and letter case.
 */
#include "core/json.h"
#include "core/text.h"
#include "platform/services/files.h"
#include "platform/services/utf8.h"
#include "support/folders.h"
#include "textkeys.h"
#include "utils/language.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace varnholt {
namespace {

int countMarkers(std::string_view text) {
    int count = 0;
    for (auto at = text.find("<>"); at != text.npos; at = text.find("<>", at + 1))
        ++count;
    return count;
}

/// `translate` changes the case of A to Z only, so every other letter must be written as shown.
bool isInItsFinalCase(std::string_view key, std::string_view text) {
    // A key without small letters counts as one shown in capitals. For it a text with "é" fails,
    // as `utf8::upper` changes that letter and `toUpper` does not, while "É" passes.
    return key == toUpper(key) ? utf8::upper(text) == toUpper(text)
                               : utf8::lower(text) == toLower(text);
}

TEST(Translations, KeysAreFoundHoweverTheCodeWritesThem) {
    const auto keys = test::keysInSource(R"code(
        // translate("comment")
        kit.translate("plain <>", kit.translate("inner"), "value");
        translate(find(1'000, '"') == "compared" ? "one" : "two "
                                                           "\"lines\"\n");
        table{{textKey("marked"), "unmarked"}}; retranslate("other"); translate(row.key);
    )code");
    // Left out are the comment, the second argument, the compared literal, the unmarked one, the
    // longer name `retranslate` and the key that is no literal.
    EXPECT_THAT(keys, testing::UnorderedElementsAre("plain <>", "inner", "one", "two \"lines\"\n",
                                                    "marked"));
}

TEST(Translations, EveryLanguageHasExactlyTheKeysInUse) {
    const std::set<std::string> keys = test::keysInUse();
    for (const std::string code : languageCodes) {
        if (code == "en")
            continue;
        const auto file = readFile(test::resourceFolder() / "data/languages" / (code + ".json"));
        // A language without a file gets an empty table, so its keys are reported as lacking one
        // by one.
        const Json table = Json::parse(file.value_or("{}"));
        for (const std::string& key : keys) {
            const std::string text = table.value(key, "");
            if (text.empty())
                ADD_FAILURE() << code << " lacks " << Json(key).dump();
            else if (countMarkers(text) != countMarkers(key))
                ADD_FAILURE() << code << " has other markers than " << Json(key).dump();
            else if (!isInItsFinalCase(key, text))
                ADD_FAILURE() << code << " shows another case than it writes for "
                              << Json(key).dump();
        }
        for (const auto& entry : table.items())
            if (!keys.contains(entry.key()))
                ADD_FAILURE() << code << " no longer needs " << Json(entry.key()).dump();
    }
}

}  // namespace
}  // namespace varnholt
