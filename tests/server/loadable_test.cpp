/*
 * Holds the server's two text checks, isLoadableRecord and isLoadableMap, against nlohmann's
 * parser, and fails where they disagree. Told turns the parser's events into open, close and
 * scalar, and the two parserTakes functions each add a shape that follows the depth and stops the
 * parse with false on a breach. No expected result is written down: the parser with its shape is
 * the reference. One test runs chosen texts, the other takes valid texts and changes random bytes.
 */
#include "server/loadable.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <random>

namespace varnholt {
namespace {

using Json = nlohmann::json;

/// What the game's parser makes of a text, told to a shape as the server's checks count it.
struct Told : nlohmann::json_sax<Json> {
    bool null() override { return scalar(false); }
    bool boolean(bool) override { return scalar(false); }
    bool number_integer(number_integer_t) override { return scalar(false); }
    bool number_unsigned(number_unsigned_t) override { return scalar(false); }
    bool number_float(number_float_t, const string_t&) override { return scalar(false); }
    bool string(string_t&) override { return scalar(true); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t&) override { return true; }
    // False ends the parse, so sax_parse returns false just as it does when a shape refuses an
    // event.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
    bool start_object(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }

    virtual bool open(bool isList) = 0;
    virtual bool close() = 0;
    virtual bool scalar(bool isText) = 0;
};

bool parserTakesRecord(std::string_view text) {
    struct : Told {
        bool open(bool isList) override {
            // Only an opening at depth 0 can set this, so [] is refused at once, while {"a":[]}
            // has it set before the list opens.
            isObject = isObject || (depth == 0 && !isList);
            return ++depth <= server::maxNesting && isObject;
        }
        bool close() override { return --depth, true; }
        // A bare 1 or "a" arrives at depth 0 and is refused; within the object any scalar will do.
        bool scalar(bool) override { return depth > 0; }
        int depth = 0;
        bool isObject = false;
    } shape;
    return Json::sax_parse(text, &shape) && shape.isObject;
}

bool parserTakesMap(std::string_view text) {
    // The lengths of the columns, all checked at the end.
    struct : Told {
        // Depth 2 is inside a column, where only texts may stand, so a list there is refused like
        // an object anywhere.
        bool open(bool isList) override {
            if (!isList || depth == 2)
                return false;
            if (++depth == 2)
                lengths.push_back(0);
            return lengths.size() <= static_cast<std::size_t>(server::largestMapSide);
        }
        bool close() override { return --depth, true; }
        bool scalar(bool isText) override {
            // The depth test has to precede back(): for ["a"] the text comes at depth 1, when
            // lengths is still empty.
            return isText && depth == 2 && ++lengths.back() <= server::largestMapSide;
        }
        int depth = 0;
        std::vector<int> lengths;
    } shape;
    // A square has every length equal to the number of columns. Ten columns of 20 cells give a
    // count of 0 tens against 10 columns and fail. The empty test is needed for [], where 0 equals
    // 0 and 0 leaves no remainder.
    return Json::sax_parse(text, &shape) && !shape.lengths.empty() &&
           std::ranges::count(shape.lengths, static_cast<int>(shape.lengths.size())) ==
               static_cast<std::ptrdiff_t>(shape.lengths.size()) &&
           shape.lengths.size() % server::mapSideStep == 0;
}

TEST(Loadable, TakesWhatTheGamesParserTakes) {
    // The lengths given to std::string keep the bytes from a zero on, which a plain literal would
    // lose.
    const std::string records[] = {
        "{}",
        " {\"a\" : [1, -0, 0.5, -2.5e+3, 1E-400, true, false, null]}\r\n\t",
        R"({"a":"\"\\\/\b\f\n\r\t\u00e9\uD83D\uDE00"})",
        "{\"é😀\":\"\xc3\xa9\xf0\x9f\x98\x80\"}",
        "\xEF\xBB\xBF{}",
        std::string("{}\0junk", 7),
        "{\"a\":1e400}",
        "{\"a\":-1e309}",
        "{\"a\":" + std::string(400, '9') + "}",
        "{\"a\":" + std::string(200, '9') + "}",
        "{\"a\":01}",
        "{\"a\":1.}",
        "{\"a\":.5}",
        "{\"a\":+1}",
        "{\"a\":1e}",
        "{\"a\":-}",
        "{\"a\":tru}",
        "{\"a\":nul}",
        "{\"a\":1,}",
        "{,}",
        "{\"a\"}",
        "{\"a\":1 \"b\":2}",
        R"({"a":"\uD83D"})",
        R"({"a":"\uDE00"})",
        R"({"a":"\uD83D\u0041"})",
        R"({"a":"\u12G4"})",
        R"({"a":"\x"})",
        "{\"a\":\"\t\"}",
        "{\"a\":\"\xc0\x80\"}",
        "{\"a\":\"\xed\xa0\x80\"}",
        "{\"a\":\"\xf4\x90\x80\x80\"}",
        "{\"a\":\"\xe0\x9f\xbf\"}",
        "{\"a\":\"\xc3\"}",
        "[]",
        "1",
        "\"a\"",
        "{}{}",
        "{} x",
        "\xEF\xBB{}",
        "",
        " ",
        std::string("\0{}", 3),
        R"({"a":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
        R"({"a":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
    };
    for (const std::string& text : records)
        EXPECT_EQ(server::isLoadableRecord(text), parserTakesRecord(text)) << Json(text).dump();

    const std::string ten = Json(10, Json(10, "47,1")).dump();
    const std::string maps[] = {
        ten,
        " " + ten + " ",
        Json(20, Json(20, "é")).dump(),
        Json(10, Json(20, "a")).dump(),
        Json(15, Json(15, "a")).dump(),
        Json(410, Json(410, "a")).dump(),
        "[]",
        "[[]]",
        "[" + ten + "]",
        ten.substr(0, ten.size() - 1),
        Json(10, Json(10, 1)).dump(),
        Json(10, Json(10, Json::object())).dump(),
        "[\"a\"]",
    };
    for (const std::string& text : maps)
        EXPECT_EQ(server::isLoadableMap(text), parserTakesMap(text)) << text.substr(0, 80);
}

TEST(Loadable, AgreesWithTheGamesParserOnChangedTexts) {
    const std::string record =
        R"({"name":"a\u00e9b","n":[1,-2.5e3,0,true,false,null],"o":{"k":"é😀\n"},"x":1e5})";
    const std::string map = Json(10, Json(10, "47,1,c107")).dump();
    // Bytes that JSON gives a meaning to, and some that it does not.
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and all that follows it; as a plain pointer the alphabet
    // would end there.
    const std::string alphabet =
        "{}[]\",:\\u0123456789.eE+-truefalsn \t\n\x00\x7f\xc3\xa9\xed\xf0"s;
    // A fixed seed makes a failure repeat on the next run with the same library.
    std::mt19937 random(20261230);
    // An index from 0 to size - 1; size must not be 0, or the bound would wrap round. The texts
    // are far longer than the three bytes that a round can erase.
    const auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 20'000; ++round) {
        const bool isRecord = round % 2 == 0;
        std::string text = isRecord ? record : map;
        for (int change = 0, changes = 1 + static_cast<int>(pick(3)); change < changes; ++change) {
            const std::size_t at = pick(text.size());
            const char byte = alphabet[pick(alphabet.size())];
            switch (pick(3)) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                // Inserts before an existing byte, so nothing is ever added after the last one.
                text.insert(at, 1, byte);
                break;
            default:
                text.erase(at, 1);
            }
        }
        if (isRecord)
            ASSERT_EQ(server::isLoadableRecord(text), parserTakesRecord(text)) << Json(text).dump();
        else
            ASSERT_EQ(server::isLoadableMap(text), parserTakesMap(text)) << Json(text).dump();
    }
}

}  // namespace
}  // namespace varnholt
