#pragma once

#include "platform/display/group.h"

namespace varnholt {

namespace ui {
class Kit;
}

/// A count on a small disc at the corner of a button. It starts hidden.
class Badge : public Group {
public:
    Badge(Display& display, const ui::Kit& kit, Vec2 centre);

    void setCount(int value);
    int count() const { return number; }

    /// Fades it in or out over half a second.
    void setShown(bool isShown);
    bool isShown() const { return shown; }

private:
    const ui::Kit& kit;
    int number = 0;
    bool shown = false;
};

}  // namespace varnholt
