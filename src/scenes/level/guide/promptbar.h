#pragma once

#include "platform/display/fwd.h"
#include "platform/display/handle.h"

#include <string>

namespace varnholt {

namespace ui {
class Kit;
}

/// A band that runs to the right from a button of the bottom bar, with a chevron that keeps
/// pointing at it. Its origin is to be the button's middle; it starts clear and takes no touches.
Handle<Group> addPromptBar(const ui::Kit& kit, Group& parent, std::string text);

}  // namespace varnholt
