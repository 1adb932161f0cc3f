/*
 * Collects the keys that the translations must cover. C++ source is cut into tokens by a small
 * scanner, which knows just enough syntax to tell literals from code, and `keysInSource` then
 * picks the literals out of the first arguments of `translate` and `textKey`. `keysInUse` runs
 * this over the source tree and adds the texts that come from the data files, all into one set, so
 * a text used twice counts once.
 */
#include "textkeys.h"

#include "city/model/goalrules.h"
#include "core/catalogue.h"
#include "core/goals.h"
#include "core/json.h"
#include "platform/services/files.h"
#include "support/folders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace varnholt::test {

namespace {

using Keys = std::set<std::string>;

struct Token {
    /// A word, a sign, or what a string literal stands for.
    std::string text;
    // Keeps a literal such as "(" from being taken for the sign in `is`, which would upset the
    // count of brackets.
    bool isString = false;

    bool is(std::string_view code) const { return !isString && text == code; }
};

// The cast matters because `std::isalnum` is undefined for negative values, which the bytes of
// UTF-8 text can be.
bool isWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

// Without an end the rest of the source is dropped, so the scan still finishes.
void skipPast(std::string_view& source, std::string_view end) {
    const std::size_t at = source.find(end);
    source.remove_prefix(at == source.npos ? source.size() : at + end.size());
}

// The view must start at the opening quote, single or double, and the same sign closes it. An
// unclosed literal makes `at` throw.
std::string takeQuoted(std::string_view& source) {
    std::string text;
    std::size_t at = 1;
    for (; source.at(at) != source.front(); ++at) {
        // The sign after a backslash is taken as it stands, except that n becomes a line break;
        // thus an escaped quote does not end the literal.
        const bool isEscape = source[at] == '\\';
        at += isEscape ? 1 : 0;
        text += isEscape && source[at] == 'n' ? '\n' : source[at];
    }
    source.remove_prefix(at + 1);
    return text;
}

/// A name, a number or one sign.
std::string takeWord(std::string_view& source) {
    // In a number an apostrophe separates digits: 1'000 must stay one word, or the scanner would
    // take the apostrophe for the start of a character literal.
    const bool isNumber = std::isdigit(static_cast<unsigned char>(source.front())) != 0;
    std::size_t size = 1;
    if (isWordLetter(source.front()))
        while (size < source.size() &&
               (isWordLetter(source[size]) || (isNumber && source[size] == '\'')))
            ++size;
    std::string word(source.substr(0, size));
    source.remove_prefix(size);
    return word;
}

/// Without comments, characters and raw strings. Adjacent string literals become one.
std::vector<Token> tokensOf(std::string_view source) {
    std::vector<Token> tokens;
    while (!source.empty()) {
        // The order of these branches matters: comments and raw strings must be recognised before
        // their first sign is taken as a word. Each branch shortens the source, which ends the
        // loop.
        if (source.starts_with("//"))
            skipPast(source, "\n");
        else if (source.starts_with("/*"))
            skipPast(source, "*/");
        else if (source.starts_with("R\"("))
            skipPast(source, ")\"");
        else if (source.front() == ' ' || source.front() == '\n')
            source.remove_prefix(1);
        else if (source.front() == '\'')
            takeQuoted(source);
        else if (source.front() != '"')
            tokens.push_back({takeWord(source)});
        else if (!tokens.empty() && tokens.back().isString)
            tokens.back().text += takeQuoted(source);
        else
            tokens.push_back({takeQuoted(source), true});
    }
    return tokens;
}

/// The first argument's literal, or the arms of its conditional, of the call that opens at `at`.
void addArgument(Keys& keys, const std::vector<Token>& tokens, std::size_t at) {
    // The call's own bracket is depth 0, so its closing bracket or its first comma leads to -1 and
    // ends the loop. In `translate(find(1, 2) == "a" ? "b" : "c")` the inner comma is at depth 1
    // and is passed over; "a" follows an equals sign and is left out, while "b" and "c" are kept.
    int depth = 0;
    for (std::size_t index = at + 1; depth >= 0; ++index) {
        const Token& token = tokens.at(index);
        const Token& before = tokens[index - 1];
        if (token.isString && (index == at + 1 || before.is("?") || before.is(":")))
            keys.insert(token.text);
        else if (token.is("(") || token.is("{"))
            ++depth;
        else if (token.is(")") || token.is("}") || (token.is(",") && depth == 0))
            --depth;
    }
}

Json dataFile(const char* name) {
    return Json::parse(readFile(resourceFolder() / "data" / name).value());
}

void addCatalogueKeys(Keys& keys) {
    for (const Resource resource : allResources)
        keys.emplace(toText(resource));
    const Catalogue catalogue = Catalogue::fromJson(dataFile("buildings.json")).value();
    for (const BuildingSpec& spec : catalogue._building_Specs()) {
        keys.insert({spec.displayName, spec.employment});
        keys.emplace(toText(spec.type));
        if (spec.cityService != CityService::Emergency)  // It is shown as the three it stands for.
            keys.emplace(toText(spec.cityService));
    }
}

void addGoalKeys(Keys& keys) {
    const GoalTables goals = GoalTables::fromJson(dataFile("goals.json")).value();
    for (const AchievementRow& row : goals.achievements)
        keys.insert({row.name, row.message});
    // Outside English, a challenge's message is put together from its groups.
    for (const ChallengeRow& row : goals.challenges) {
        keys.insert(row.name);
        for (const RequirementGroup& group : getRequirementGroups(row.name))
            keys.emplace(group.label);
    }
    for (const TutorialRow& row : goals.tutorials)
        keys.insert(row.message);
    for (const Json& step : dataFile("tutorial.json"))
        keys.insert(step.get<std::string>());
}

}  // namespace

Keys keysInSource(std::string_view source) {
    const std::vector<Token> tokens = tokensOf(source);
    Keys keys;
    // Starts at 1 because the token before the bracket is read. Calls nested in an argument have a
    // bracket of their own and are found in their turn.
    for (std::size_t at = 1; at < tokens.size(); ++at)
        if (tokens[at].is("(") && (tokens[at - 1].is("translate") || tokens[at - 1].is("textKey")))
            addArgument(keys, tokens, at);
    return keys;
}

Keys keysInUse() {
    Keys keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder() / "src"))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            keys.merge(keysInSource(readFile(entry.path()).value()));
    addCatalogueKeys(keys);
    addGoalKeys(keys);
    keys.erase("");
    return keys;
}

}  // namespace varnholt::test
