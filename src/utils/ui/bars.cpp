/*
 * Builds horizontal bars out of rectangles anchored at their left edge, so that changing `xScale`
 * alone makes them longer or shorter. `LoadingBar` sets its length directly from a value and a
 * maximum. `ValueBar` serves three kinds with one constructor: helpers turn the kind and options
 * into a paint, a share of the width and a growth time, then the bar is set or animated to that
 * share and a shadowed label is laid on top. Its three factory functions differ only in the kind
 * they pass.
 */
#include "utils/ui/bars.h"

#include "utils/ui/look.h"

namespace varnholt::ui {

namespace {

using Kind = ValueBar::Kind;

constexpr double leastHappiness = 0.1;
constexpr double mostHappiness = 1.5;
constexpr double leastCoverageShown = 0.01;

// With the anchor on the left edge, a scale of 0.5 keeps that edge in place and a negative one
// mirrors the bar to its left.
Handle<Rect> addFromLeft(Group& parent, double left, Vec2 size, Paint fill) {
    const auto rect = parent.addRect({left, 0}, size, fill);
    rect->anchorX = 0;
    return rect;
}

Paint shadesOf(Colour colour, double spread = 0.3) {
    return Paint::gradient(lightened(colour, -spread), lightened(colour, spread),
                           Paint::Direction::Right);
}

Colour happinessColour(double happiness) {
    if (happiness >= 1)
        return {0, 0.4, 0};
    if (happiness >= 0.9)
        return {0.9, 0.9, 0};
    return happiness >= 0.8 ? Colour{0.8, 0.4, 0} : Colour{0.8, 0, 0};
}

Paint paintOf(Kind kind, const BarOptions& options) {
    if (kind == Kind::Happiness)
        return shadesOf(happinessColour(options.scale));
    if (kind == Kind::Coverage && options.disabled)
        return shadesOf(Colour::grey(0.3), 0.1);
    if (kind == Kind::Coverage && options.gradient)
        return Paint::gradient(lightened(options.gradient->from, 0),
                               lightened(options.gradient->to, 0), Paint::Direction::Right);
    return shadesOf(options.color);
}

/// The share of the frame that the bar fills.
double shareOf(Kind kind, double scale) {
    // Catches a ratio such as 0 / 0, which would otherwise reach `xScale` as not-a-number.
    if (!std::isfinite(scale))
        scale = 0;
    // 0.75 fills half the frame, and 0 still fills 0.1 / 1.5, about 7%, so this bar is never
    // empty.
    if (kind == Kind::Happiness)
        return mclamp(scale, leastHappiness, mostHappiness) / mostHappiness;
    return kind == Kind::Coverage && scale < leastCoverageShown ? 0 : scale;
}

Millis growthTime(Kind kind, std::optional<Millis> time) {
    if (kind != Kind::Stats)
        return time.value_or(1s);
    // An unset optional compares less than 0 ms, which gives no growth. A set time serves only as
    // a switch, so 300 ms also gives a full second.
    return time > 0ms ? 1s : 0s;
}

}  // namespace

LoadingBar::LoadingBar(Display& display, Colour background, Colour colour, Vec2 size,
                       double maximum)
    : Group(display), maximum(maximum) {
    addFromLeft(*this, 0, size, background)->setStroke(1, black);
    fill = addFromLeft(*this, 0, size, colour);
    fill->setStroke(1, black);
}

void LoadingBar::setValue(double value) {
    // A maximum of 0 counts as empty instead of dividing by zero; 30 of 120 gives 0.25.
    fill->xScale = maximum == 0 ? 0 : value / maximum;
    fill->isVisible = fill->xScale != 0;
}

Handle<LoadingBar> newLoadingBar(Group& parent, Colour background, Colour colour, Vec2 size,
                                 double value, double maximum) {
    const auto bar = parent.add<LoadingBar>(background, colour, size, maximum);
    bar->setValue(value);
    return bar;
}

ValueBar::ValueBar(Display& display, const Kit& kit, Kind kind, const BarOptions& options)
    : Group(display) {
    setPosition(options.position);
    const bool isStats = kind == Kind::Stats;
    // One unit larger on each side: for a bar of 100 by 20 this is 102 by 22, starting at -1.
    const auto frame = addFromLeft(*this, -1, options.size + Vec2{2, 2},
                                   isStats ? Colour::grey(0.2) : options.fillColor);
    frame->setStroke(options.strokeWidth, _uiColour4);
    if (isStats)
        addFromLeft(*this, 0, options.size, options.backgroundColor);
    else if (options.transparent)
        frame->alpha = 0.5;

    bar = addFromLeft(*this, 0, options.size, paintOf(kind, options));
    const double share = shareOf(kind, options.scale);
    const Millis time = growthTime(kind, options.time);
    if (share != 0 && time == 0ms) {
        bar->xScale = share;
    } else {
        // Also the final state for a share of 0: a sliver that stays invisible, as no transition
        // follows.
        bar->xScale = 0.01;
        bar->alpha = 0;
        if (share != 0)
            bar->to({.time = time, .xScale = share, .alpha = 1, .easing = easing::inSine});
    }

    const bool isDimmed = kind == Kind::Coverage && options.disabled;
    const double brightness = !isDimmed ? 1 : options.transparent ? 2.0 / 3 : 0.5;
    const double drop = options.fontSize > 20 ? 2 : 1;
    label = add<ShadowedText>(
        kit, Vec2{options.size.x / 2, 0}, "",
        ShadowedText::Look{.size = options.fontSize,
                           .colour = Colour::grey(brightness),
                           .box = {.width = options.size.x - 4, .font = options.font},
                           .shadowOffset = {drop, drop},
                           .shadowColour = Colour::grey(brightness / 3)});
    // Goes through the setter so that "-0%" becomes "0%" here as well.
    setText(options.text);
}

Handle<ValueBar> newHappinessBar(const Kit& kit, Group& parent, const BarOptions& options) {
    return parent.add<ValueBar>(kit, Kind::Happiness, options);
}

Handle<ValueBar> newCoverageBar(const Kit& kit, Group& parent, const BarOptions& options) {
    return parent.add<ValueBar>(kit, Kind::Coverage, options);
}

Handle<ValueBar> newStatsBar(const Kit& kit, Group& parent, const BarOptions& options) {
    return parent.add<ValueBar>(kit, Kind::Stats, options);
}

}  // namespace varnholt::ui
