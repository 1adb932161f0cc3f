#pragma once

#include "utils/ui/dialog.h"

namespace varnholt::ui {

struct CalculatorOptions {
    /// Typing more gives this.
    std::int64_t max = 0;
    /// Shows the number as millions of money: "$12m".
    bool isMillions = false;
    /// Called when the player confirms, and at no other way out.
    std::function<void(std::int64_t)> onDone;
};

/// A keypad for a whole number from 0 up. The keyboard's digits, Backspace and Enter work too.
Handle<Dialog> calculator(const Kit& kit, Scope& owner, CalculatorOptions options);

}  // namespace varnholt::ui
