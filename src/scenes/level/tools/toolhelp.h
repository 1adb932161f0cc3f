#pragma once

#include "platform/display/handle.h"
#include "scenes/level/interaction.h"

#include <string>

namespace varnholt {

class Group;
namespace ui {
class Kit;
}

/// The translated line on the tool's bar.
std::string toolHint(const ui::Kit& kit, UiMode mode);

/// The advisor explains the tool, over everything else on the screen, until the next tap.
Handle<Group> showToolHelp(const ui::Kit& kit, UiMode mode);

}  // namespace varnholt
