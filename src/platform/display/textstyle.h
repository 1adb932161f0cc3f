#pragma once

#include "platform/maths.h"

#include <string>

namespace varnholt {

enum class Align { Left, Centre, Right };

/// Fonts that stand beside those of the game in fonts/fonts.json.
inline constexpr const char* systemFont = "system";
inline constexpr const char* systemFontBold = "system-bold";

struct TextStyle {
    /// A name from fonts/fonts.json.
    std::string font = systemFont;
    double size = 20;
    Colour colour;
    /// Lines break to stay within this width; 0 breaks at line breaks only.
    double wrapWidth = 0;
    /// Of the lines within the text's box.
    Align align = Align::Left;
    /// The letters shrink, if they must, until the text is no wider or higher than this (0: any).
    double maxWidth = 0;
    double maxHeight = 0;
};

}  // namespace varnholt
