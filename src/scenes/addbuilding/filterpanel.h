#pragma once

#include "platform/display/group.h"
#include "utils/ui/kit.h"

#include <array>
#include <functional>

namespace varnholt {

struct FilterOptions {
    Vec2 topLeft;
    bool showNew = false;
    bool hideLocked = false;
    /// Footprint n at n - 1.
    std::array<bool, 6> sizes{};
    std::function<void(bool)> onShowNew;
    std::function<void(bool)> onHideLocked;
    std::function<void(std::size_t index, bool)> onSize;
    /// When it starts to fade away.
    Action onClose;
};

/// The build menu's switches. A touch beside the panel closes it, and still reaches what lies
/// there.
Handle<Group> openFilterPanel(const ui::Kit& kit, Group& parent, const FilterOptions& options);

}  // namespace varnholt
