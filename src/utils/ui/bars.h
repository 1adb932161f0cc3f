#pragma once

#include "utils/ui/shadowedtext.h"

namespace varnholt::ui {

/// A plain progress bar. Its x is its left edge and its y its middle.
class LoadingBar : public Group {
public:
    LoadingBar(Display& display, Colour background, Colour colour, Vec2 size, double maximum);

    void setValue(double value);

private:
    Handle<Rect> fill;
    double maximum;
};

Handle<LoadingBar> newLoadingBar(Group& parent, Colour background, Colour colour, Vec2 size,
                                 double value, double maximum);

/// What the three framed bars share.
struct BarOptions {
    /// The left edge and the middle.
    Vec2 position;
    Vec2 size{100, 20};
    /// The value, as a share of the bar.
    double scale = 0;
    std::string text;
    double fontSize = 13;
    const char* font = nullptr;
    /// For the growth; 0 for none. Unset: a second, but none for the stats bar.
    std::optional<Millis> time;
    double strokeWidth = 1;

    // Not for the stats bar: the frame's fill, and whether it is half clear.
    Colour fillColor = Colour::grey(0.2);
    bool transparent = false;

    /// Not for the happiness bar. The bar runs from a darker to a lighter shade of it.
    Colour color;
    /// Coverage bar only: colours of its own instead of those shades, or grey.
    std::optional<Paint> gradient;
    bool disabled = false;
    /// Stats bar only.
    Colour backgroundColor = Colour::grey(0.15);
};

class ValueBar : public Group {
public:
    enum class Kind { Happiness, Coverage, Stats };

    ValueBar(Display& display, const Kit& kit, Kind kind, const BarOptions& options);

    const std::string& getText() const { return label->text(); }
    void setText(const std::string& text) { label->setText(text == "-0%" ? "0%" : text); }
    /// The part that grows.
    const Handle<Rect>& fill() const { return bar; }

private:
    Handle<Rect> bar;
    Handle<ShadowedText> label;
};

/// `scale` runs from 0.1 to 1.5, which fills the frame, and picks the colour.
Handle<ValueBar> newHappinessBar(const Kit& kit, Group& parent, const BarOptions& options);
/// `scale` runs from 0 to 1.
Handle<ValueBar> newCoverageBar(const Kit& kit, Group& parent, const BarOptions& options);
/// A negative `scale` grows to the left.
Handle<ValueBar> newStatsBar(const Kit& kit, Group& parent, const BarOptions& options);

}  // namespace varnholt::ui
