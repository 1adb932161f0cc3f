#pragma once

#include "utils/ui/shadowedtext.h"

namespace varnholt::ui {

struct NumberLabelOptions {
    /// With Left or Right, x is that edge.
    Vec2 position;
    /// The number shrinks to this width (0: any), before it is stretched by a tenth.
    double width = 0;
    double fontSize = 16;
    const char* font = labelFont;
    Align align = Align::Centre;
    bool shadow = false;
    std::string suffix;
    /// A value above it is shortened by `comma_value`.
    std::optional<double> max;
    std::optional<double> value;
};

/// A counter of the heads-up display. Setting the value that it already has costs nothing.
class NumberLabel : public Group {
public:
    NumberLabel(Display& display, const Kit& kit, const NumberLabelOptions& options);

    void setText(double value);
    /// The last value set.
    double getNumber() const { return number.value_or(0); }
    const std::string& text() const { return label->text(); }

private:
    Handle<ShadowedText> label;
    std::string suffix;
    std::optional<double> max;
    std::optional<double> number;
};

Handle<NumberLabel> newText(const Kit& kit, Group& parent, const NumberLabelOptions& options);

}  // namespace varnholt::ui
