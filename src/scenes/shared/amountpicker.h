#pragma once

#include "utils/ui/kit.h"

#include <functional>

namespace varnholt {

struct AmountPickerOptions {
    /// The middle of the slider; the keypad's button stands to its right.
    Vec2 position;
    double width = 400;
    /// A whole number. At 0 there is nothing to pick: the slider is greyed, and has no keypad.
    double most = 0;
    double start = 0;
    /// The slider picks the nearest whole number instead of the one below.
    bool roundsToNearest = false;
    /// The keypad shows its number as millions of money.
    bool isMillions = false;
    std::function<void(double amount)> onPick;
};

/// A slider from "none" to "all", and a keypad for the exact amount, which goes with `owner`.
void addAmountPicker(const ui::Kit& kit, Scope& owner, Group& parent,
                     const AmountPickerOptions& options);

/// A sunken field for one figure. Gives its text, which is empty at first.
Handle<Text> addAmountBox(const ui::Kit& kit, Group& parent, Vec2 centre, Vec2 size,
                          bool isEnabled = true);

}  // namespace varnholt
