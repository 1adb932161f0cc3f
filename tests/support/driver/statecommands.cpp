/*
 * Adds the commands that read, test, remember and change the game's state by path. valueAt finds
 * the value for a path and literal reads the value a script writes, so both sides of a comparison
 * are JSON. expect tests a Condition once and await repeats it until it holds.
 */
#include "app/game.h"
#include "core/record/recordkeys.h"
#include "support/driver/driver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholt::test {

namespace {

/// "record.money" in the state, or "tile.3.4.isRoad"; null when there is no such thing.
Json valueAt(Driver& driver, std::string path) {
    if (path.starts_with("tile.") || path.starts_with("saved.")) {
        // With spaces for dots, Arguments can split the path: "tile.3.4.isRoad" becomes four
        // words, and "tile.3.4" gives the whole tile.
        std::ranges::replace(path, '.', ' ');
        Arguments words(path);
        const bool asSaved = words.word() == "saved";
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed, and x must come before y.
        const int x = words.whole();
        const Json tile = driver.tileState(x, words.whole(), asSaved);
        return words.isEmpty() ? tile : member(tile, words.word().c_str());
    }
    // Makes a JSON pointer: "record.money" becomes "/record/money".
    std::ranges::replace(path, '.', '/');
    const Json state = driver.state();
    const Json::json_pointer pointer("/" + path);
    return state.contains(pointer) ? state[pointer] : Json();
}

/// JSON, a sum or difference of two numbers, or else plain text.
Json literal(const std::string& text) {
    // The false turns off exceptions, so text that is not JSON gives a discarded value and goes on
    // to the next steps.
    if (Json value = Json::parse(text, nullptr, false); !value.is_discarded())
        return value;
    // The spaces belong to the sign. "120 - 20" is no JSON, and gives 120 + -1 * 20 = 100. Unless
    // both sides are numbers, the text stays as it is.
    for (const auto& [sign, factor] : {std::pair{" + ", 1}, {" - ", -1}}) {
        const std::size_t at = text.find(sign);
        if (at == text.npos)
            continue;
        const auto first = asNumber(text.substr(0, at));
        const auto second = asNumber(text.substr(at + 3));
        if (first && second)
            return *first + factor * *second;
    }
    return text;
}

struct Condition {
    explicit Condition(Arguments& arguments)
        : path(arguments.word()), relation(arguments.word()), wanted(literal(arguments.rest())) {}

    bool holdsFor(const Json& value) const {
        if (relation == "==" || relation == "!=")
            return (value == wanted) == (relation == "==");
        if (relation == "has")
            return jsonText(value).find(asText(wanted).value_or("")) != std::string::npos;
        const auto a = asNumber(value);
        const auto b = asNumber(wanted);
        // One comparison serves a relation and its opposite: for 3 >= 5, 3 < 5 is true but the
        // relation is not "<", so the result is false.
        if (a && b && (relation == "<" || relation == ">="))
            return (*a < *b) == (relation == "<");
        if (a && b && (relation == ">" || relation == "<="))
            return (*a > *b) == (relation == ">");
        // Also reached when an ordering meets something that is not a number, such as the null of
        // an absent path.
        throw std::runtime_error(fmt::format("cannot compare {} by {}", jsonText(value), relation));
    }

    // Members are initialised in this order, which is the order of the words in the script, so it
    // must not change.
    std::string path;
    std::string relation;
    Json wanted;
};

void state(Driver& driver, Arguments& arguments, Json& answer) {
    if (arguments.isEmpty())
        answer.update(driver.state());
    else
        answer["value"] = valueAt(driver, arguments.word());
}

void expect(Driver& driver, Arguments& arguments, Json&) {
    const Condition condition(arguments);
    // The value is fetched once, so the message shows the one that was tested.
    if (const Json value = valueAt(driver, condition.path); !condition.holdsFor(value))
        throw std::runtime_error(
            fmt::format("it is {}, against {}", jsonText(value), jsonText(condition.wanted)));
}

void await(Driver& driver, Arguments& arguments, Json&) {
    const Condition condition(arguments);
    driver.waitUntil([&] { return condition.holdsFor(valueAt(driver, condition.path)); },
                     condition.path);
}

void remember(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.word();
    driver.memory[name] = jsonText(valueAt(driver, arguments.word()));
}

void set(Driver& driver, Arguments& arguments, Json&) {
    const GameContext& context = driver.game().context();
    const std::string key = arguments.word();
    const Json value = literal(arguments.rest());
    readKeys(context.gameStats, {{key, value}}, context.goals);
    // Reads the value back through the state, so a key that is not known or a value that was
    // altered on the way in is reported.
    if (valueAt(driver, "record." + key) != value)
        throw std::runtime_error("the record does not take that");
}

}  // namespace

void addStateCommands(Driver::Commands& commands) {
    commands.insert({{"state", state},
                     {"expect", expect},
                     {"await", await},
                     {"remember", remember},
                     {"set", set}});
}

}  // namespace varnholt::test
