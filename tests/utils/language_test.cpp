/*
 * Checks how a key becomes a text: it is looked up in the language's file, its markers are filled,
 * and the key's own case is then applied to the result.
 */
#include "core/console.h"
#include "core/constants.h"
#include "platform/services/files.h"
#include "support/folders.h"
#include "utils/language.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

TEST(Language, FillsMarkersAndLetsTheKeyDecideTheCase) {
    const Language english;
    // The values are lowered with the rest, but only in their ASCII letters, so É stays.
    EXPECT_EQ(english.translate("level <> city \"<>\"", 12, "Ash ÉND"),
              "level 12 city \"ash Énd\"");
    EXPECT_EQ(english.translate("GOT <>", "it"), "GOT IT");
    // The game's name keeps its capitals.
    EXPECT_EQ(english.translate("Play Varnholt City 2?"), "play Varnholt City 2?");
    // An empty {} fills no marker, so 0.5 takes the first one and the second stays.
    EXPECT_EQ(english.translate("a <> b <>", {}, 0.5), "a 0.5 b <>");
    EXPECT_EQ(english.translate("a <> b <>", "<>", "%1 {}"), "a %1 {} b <>");
    // An empty string does fill its marker, and a value without a marker is ignored.
    EXPECT_EQ(english.translate("a <>", "", "dropped"), "a ");
}

TEST(Language, LooksKeysUpAndNotesThoseItLacks) {
    const test::TempFolder folder;
    ASSERT_TRUE(
        replaceFile(folder.path() / "ru.json", R"({"YES": "Да ok", "<> days": "Дней: <>"})"));
    ASSERT_TRUE(replaceFile(folder.path() / "xx.json", R"({"YES": "no"})"));
    const Console console;
    Language language(folder.path(), console);
    language.translate("english is never missing");

    EXPECT_EQ(language.setLanguage("RU"), "ru");
    EXPECT_STRNE(language._textFont(), latinTextFont);
    EXPECT_EQ(language.translate("YES"), "Да OK");
    EXPECT_EQ(language.translate("<> days", 3), "Дней: 3");
    // A missing key stands in for its own text.
    EXPECT_EQ(language.translate("Other"), "other");
    EXPECT_THAT(language.missingKeys(), testing::ElementsAre("Other"));

    EXPECT_EQ(language.setLanguage("xx"), "xx");
    // The file for xx says "no", yet the key itself comes back.
    EXPECT_EQ(language.translate("YES"), "YES");
    EXPECT_STREQ(language._textFont(), latinTextFont);
}

TEST(Language, FollowsTheDeviceWhenItCan) {
    // "in" is the old code for Indonesian; a region is cut off, and an unsupported language falls
    // back to English.
    for (const auto& [locale, code] :
         {std::pair{"in", "id"}, {"PT_br", "pt"}, {"sv", "en"}, {"", "en"}})
        EXPECT_EQ(Language().setDeviceLanguage(locale), code);
}

}  // namespace
}  // namespace varnholt
