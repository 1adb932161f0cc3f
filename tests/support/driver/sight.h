#pragma once

#include "platform/maths.h"

#include <functional>
#include <string>
#include <vector>

namespace varnholt {
class Display;
class Node;
}  // namespace varnholt

namespace varnholt::test {

struct Sighting {
    /// A text, or a picture's name.
    std::string name;
    /// On the screen, in content units.
    Box box;
    /// The middle of what is not cut off.
    Vec2 aim;
    /// What is not cut off.
    Box shown;
    /// For a text, the size its letters shrank to, as a share of the size that they are set at.
    double lettersShare = 1;
};

struct SightOptions {
    /// Parts of the tree to leave out.
    std::function<bool(const Node&)> skips;
    /// Leaves out what lies under a rectangle that fills the screen and takes its touches.
    bool stopsAtLocks = false;
};

/// What is visible and on the screen, bottom to top. It may be covered by something else.
struct Sight {
    explicit Sight(Display& display, const SightOptions& options = {});

    std::vector<Sighting> texts;
    std::vector<Sighting> images;
};

}  // namespace varnholt::test
