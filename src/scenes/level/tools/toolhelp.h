#pragma once

#include "scenes/level/interaction.h"

#include <string>

namespace varnholt {

class Group;
namespace ui {
class Kit;
}

/// The translated line on the tool's bar.
std::string toolHint(const ui::Kit& kit, UiMode mode);

/// The advisor explains the tool, until the next tap. `parent` is in content coordinates.
void showToolHelp(const ui::Kit& kit, Group& parent, UiMode mode);

}  // namespace varnholt
