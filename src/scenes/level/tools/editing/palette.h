#pragma once

#include <functional>
#include <vector>

namespace varnholt {

class Group;

struct PaletteOptions {
    std::vector<int> values;
    int selected = 0;
    double spacing = 0;
    /// Draws a value around the origin of its entry.
    std::function<void(Group& entry, int value)> draw;
    std::function<void(int value)> onSelect;
};

/// A dark band of choices around the parent's origin, with a marker under the chosen one.
void addPalette(Group& parent, const PaletteOptions& options);

}  // namespace varnholt
