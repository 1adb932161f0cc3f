/*
 * Checks the text and byte conversions with fixed pairs of input and output. Coding and decoding
 * are run against each other where both exist, and input that is malformed or cut short has to
 * give no value instead of a partial one.
 */
#include "platform/services/codings.h"
#include "platform/services/utf8.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

TEST(Codings, Base64AndMd5MatchThePublishedExamples) {
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        // A line break at the end is tolerated, but padding that is short, misplaced or alone is
        // not.
        EXPECT_EQ(base64Decode(std::string(text) + "\n"), bytes);
    }
    for (const char* text : {"Zg=", "Z=g=", "====", "{\"a\": 1}"})
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Codings, EncryptionDiffersEveryTimeAndACutOffTextDoesNotOpen) {
    const std::string key = md5Hex("phrase");
    const std::string sealed = aesEncrypt("sixteen letters!", key);
    // The sixteen letters fill a block, the padding adds a whole one, and 16 more bytes go with
    // them: 48.
    EXPECT_EQ(sealed.size(), 48u);
    EXPECT_NE(sealed, aesEncrypt("sixteen letters!", key));
    EXPECT_EQ(aesDecrypt(sealed, key), "sixteen letters!");
    // Covers cuts at whole blocks as well as one inside a block.
    for (const std::size_t length : {0, 16, 32, 47})
        EXPECT_EQ(aesDecrypt(sealed.substr(0, length), key), std::nullopt) << length;
}

TEST(Codings, WritesAddressesAndNumbers) {
    EXPECT_EQ(formEncode("a b+c&é"), "a+b%2Bc%26%C3%A9");
    // The second argument lists characters to leave as they are.
    EXPECT_EQ(percentEncode("a b@c", "@"), "a%20b@c");
    EXPECT_EQ(numberText(1200), "1200");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(1e15), "1e+15");
    EXPECT_EQ(parseNumber(" -1.5e2\n"), -150);
    // The whole text must be one finite number, apart from white space around it.
    for (const char* text : {"", "12 apples", "nan", "1e999"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(Utf8, WorksByCharacters) {
    EXPECT_EQ(utf8::length("город"), 5u);
    EXPECT_EQ(utf8::left("東京都", 2), "東京");
    // Changing case can change the length, as ß becomes SS.
    EXPECT_EQ(utf8::upper("straße é я"), "STRASSE É Я");
    EXPECT_EQ(utf8::lower("É\xFF"), "é\uFFFD");
    EXPECT_TRUE(utf8::hasLowerCase("ДOMя"));
    EXPECT_FALSE(utf8::hasLowerCase("OK <> 1"));
}

}  // namespace
}  // namespace varnholt
