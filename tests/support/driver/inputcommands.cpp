#include "platform/services/codings.h"
#include "support/driver/driver.h"

#include <fmt/core.h>

namespace varnholt::test {

namespace {

/// A content position, each of whose two figures may also be written from an edge of the window,
/// where the interface lays out what stands by it: `right-85 top+22` is the money counter on any
/// shape of window.
Vec2 place(Driver& driver, Arguments& arguments) {
    const Box window = driver.display().viewport().visible();
    const auto figure = [&](std::string_view near, double nearEdge, std::string_view far,
                            double farEdge) {
        std::string text = arguments.word();
        double from = 0;
        for (const auto& [edge, at] : {std::pair{near, nearEdge}, std::pair{far, farEdge}}) {
            if (text.starts_with(edge)) {
                text.erase(0, edge.size());
                from = at;
                if (text.starts_with('+'))
                    text.erase(0, 1);
            }
        }
        const auto value = parseNumber(text);
        if (!value)
            throw std::runtime_error(fmt::format("'{}' is not a position", text));
        return from + *value;
    };
    const double x = figure("left", window.x, "right", window.right());
    const double y = figure("top", window.y, "bottom", window.bottom());
    return {x, y};
}

Driver::Command finger(TouchPhase phase) {
    return [phase](Driver& driver, Arguments& arguments, Json&) {
        const int id = arguments.whole();
        driver.touch(id, phase, place(driver, arguments));
    };
}

void tap(Driver& driver, Arguments& arguments, Json&) {
    driver.tap(place(driver, arguments));
}

void drag(Driver& driver, Arguments& arguments, Json&) {
    constexpr int steps = 10;
    const Vec2 from = place(driver, arguments);
    const Vec2 to = place(driver, arguments);
    driver.touch(0, TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step)
        driver.touch(0, TouchPhase::Moved, from + (to - from) * (1.0 * step / steps));
    driver.wait(200ms);  // so that it is no fling
    driver.touch(0, TouchPhase::Ended, to);
}

void wheel(Driver& driver, Arguments& arguments, Json&) {
    const WheelEvent event{place(driver, arguments), arguments.number()};
    driver.step([&] { driver.display().input().wheel(event); });
}

void key(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.word();
    driver.step([&] { driver.display().input().key({name, true}); });
    if (!arguments.isEmpty())
        driver.wait(Millis(arguments.number()));
    driver.step([&] { driver.display().input().key({name, false}); });
}

void type(Driver& driver, Arguments& arguments, Json&) {
    if (!driver.display().input().focusedField())
        throw std::runtime_error("no text field has the keyboard");
    driver.step([&] { driver.display().input().type(arguments.rest()); });
}

void resize(Driver& driver, Arguments& arguments, Json&) {
    const int width = arguments.whole();
    const int height = arguments.whole();
    driver.step([&] { driver.display().resize(width, height); });
}

}  // namespace

void addInputCommands(Driver::Commands& commands) {
    commands.insert({{"down", finger(TouchPhase::Began)},
                     {"move", finger(TouchPhase::Moved)},
                     {"up", finger(TouchPhase::Ended)},
                     {"tap", tap},
                     {"drag", drag},
                     {"wheel", wheel},
                     {"key", key},
                     {"type", type},
                     {"resize", resize}});
}

}  // namespace varnholt::test
