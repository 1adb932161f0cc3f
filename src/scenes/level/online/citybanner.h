#pragma once

#include "platform/display/fwd.h"

namespace varnholt {

struct CityRow;
namespace ui {
class Kit;
}

/// Tells which city is being loaded. It lies above all else, and lets no touch through.
Handle<Group> addCityBanner(const ui::Kit& kit, const CityRow& city);

}  // namespace varnholt
