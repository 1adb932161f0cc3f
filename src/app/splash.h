#pragma once

#include "utils/ui/kit.h"

namespace varnholt {

/// The studio's logo and name, fading in on the black screen.
class Splash : public Group {
public:
    Splash(Display& display, const ui::Kit& kit);

    /// Says, in place of the name, that start-up has stopped.
    void showFailure();

private:
    Handle<Text> line;
};

}  // namespace varnholt
