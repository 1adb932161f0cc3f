#pragma once

#include "platform/maths.h"

#include <string>
#include <vector>

namespace varnholt {
class Display;
}

namespace varnholt::test {

struct Sighting {
    /// A text, or a picture's name.
    std::string name;
    /// On the screen, in content units.
    Box box;
    /// The middle of what is not cut off.
    Vec2 aim;
};

/// What is visible and on the screen, bottom to top. It may be covered by something else.
struct Sight {
    explicit Sight(Display& display);

    std::vector<Sighting> texts;
    std::vector<Sighting> images;
};

}  // namespace varnholt::test
