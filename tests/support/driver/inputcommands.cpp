#include "support/driver/driver.h"

namespace varnholt::test {

namespace {

Driver::Command finger(TouchPhase phase) {
    return [phase](Driver& driver, Arguments& arguments, Json&) {
        const int id = arguments.whole();
        driver.touch(id, phase, arguments.point());
    };
}

void tap(Driver& driver, Arguments& arguments, Json&) {
    driver.tap(arguments.point());
}

void drag(Driver& driver, Arguments& arguments, Json&) {
    constexpr int steps = 10;
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    driver.touch(0, TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step)
        driver.touch(0, TouchPhase::Moved, from + (to - from) * (1.0 * step / steps));
    driver.wait(200ms);  // so that it is no fling
    driver.touch(0, TouchPhase::Ended, to);
}

void wheel(Driver& driver, Arguments& arguments, Json&) {
    const WheelEvent event{arguments.point(), arguments.number()};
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
