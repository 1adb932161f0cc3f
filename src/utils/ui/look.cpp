#include "utils/ui/look.h"

namespace varnholt::effects {

Effect grayscale() {
    static constexpr Filter filter{"filter.custom.grayscale", R"(
        vec4 colour = texel();
        return vec4(vec3(0.85 * dot(colour.rgb, vec3(0.3, 0.6, 0.2))), colour.a);)"};
    return {&filter};
}

}  // namespace varnholt::effects
