/*
 * Turns numbers and durations into text for the player, and a colour into a gradient.
 * comma_value() is the base: it shortens large values by the table of short forms and leaves the
 * rest to withSeparators(), while rank_value() and the day counts build on it. The duration
 * functions take seconds and get their words from Language.
 */
#include "utils/helpers.h"

#include "utils/language.h"

#include <fmt/core.h>

#include <algorithm>

namespace varnholt {
namespace {

struct ShortForm {
    double from;
    double unit;
    const char* suffix;
};

// Ordered from large to small, since the first row that fits is used. Thousands start at 1e5 but
// are divided by 1e3, so 123,456 gives 123.5k while 99,999 is written in full.
constexpr ShortForm shortForms[] = {
    {1e12, 1e12, "t"}, {1e9, 1e9, "b"}, {1e6, 1e6, "m"}, {1e5, 1e3, "k"}};

std::string addSeparators(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    // Works leftwards from the point, or from the end, so an insertion does not shift the places
    // still to come. 1234567 becomes 1234,567 and then 1,234,567. A minus sign is not counted as a
    // digit.
    for (auto end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3)
        number.insert(end - 3, 1, ',');
    return number;
}

std::string shortened(double n) {
    for (const ShortForm& form : shortForms) {
        if (std::abs(n) < form.from)
            continue;
        std::string number = fmt::format("{:.1f}", n / form.unit);
        if (number.ends_with(".0"))
            number.resize(number.size() - 2);
        // The separators matter for the largest values: 1.2345e15 gives 1,234.5t.
        return addSeparators(number) + form.suffix;
    }
    return withSeparators(n);
}

std::string hoursText(const Language& language, double hours) {
    return hours == 1 ? language.translate("1 hr") : language.translate("<> hrs", hours);
}

std::string minutesText(const Language& language, double minutes) {
    return minutes == 1 ? language.translate("1 min") : language.translate("<> mins", minutes);
}

}  // namespace

std::string comma_value(double n, bool isSigned) {
    const std::string text = shortened(std::isfinite(n) ? n : 0);
    // The text is tested and not n, because 0.4 is rounded down to 0 and would otherwise show as
    // "+ 0".
    if (isSigned && text == "0")
        return {};
    return isSigned && n > 0 ? "+ " + text : replaceAll(text, "-", "- ");
}

std::string withSeparators(double n) {
    return addSeparators(std::to_string(floorTo<std::int64_t>(n)));
}

std::string rank_value(double n) {
    std::string number = comma_value(n);
    if (n >= 100)
        return number;
    // Takes in 11, 12 and 13, which the last digit alone would turn into 11st, 12nd and 13rd.
    if (n >= 4 && n <= 20)
        return number + "th";
    switch (number.back()) {
    case '1':
        return number + "st";
    case '2':
        return number + "nd";
    case '3':
        return number + "rd";
    default:
        return number + "th";
    }
}

std::string convert_minutes(const Language& language, double seconds) {
    if (seconds <= 0)
        return language.translate("immediate");
    const double hours = std::floor(seconds / 3600);
    const double minutes = std::floor(std::fmod(seconds, 3600) / 60);
    if (hours == 0 && minutes == 0)
        return language.translate("under 1 min");
    // From a day on, the hours left over are dropped: 200,000 s is 55 hours and reads as 2 days.
    if (hours >= 24)
        return language.translate("<> days", comma_value(std::floor(hours / 24))) + " ";

    std::string text;
    if (hours > 0)
        text = hoursText(language, hours) + " ";
    if (minutes > 0)
        text += minutesText(language, minutes);
    return text;
}

std::string getTimePlayed(const Language& language, double seconds) {
    const std::string separator = ",  ";
    const double days = std::floor(seconds / 3600 / 24);
    const double hours = std::floor(seconds / 3600) - days * 24;
    const double minutes = std::fmod(seconds, 3600) / 60;

    std::string text;
    if (days == 1)
        text = language.translate("1 day") + separator;
    else if (days > 1)
        text = language.translate("<> days", comma_value(days)) + separator;
    if (hours > 0)
        text += hoursText(language, hours) + separator;
    if (minutes > 0)
        text += minutesText(language, std::floor(minutes));
    return text;
}

Paint getGradientFill(Colour colour, Paint::Direction direction) {
    const auto shade = [&](double change) {
        // Clamped, so that a channel of 0.1 darkens to 0 and not to -0.1.
        return Colour{mclamp(colour.r + change, 0, 1), mclamp(colour.g + change, 0, 1),
                      mclamp(colour.b + change, 0, 1)};
    };
    return Paint::gradient(shade(-0.2), shade(0), direction);
}

}  // namespace varnholt
