/*
 * Each function pairs a shader with the numbers for one use of it. The numbers reach the shader as
 * `p`, in the order of the braces. The filters are static because the returned effect keeps only a
 * pointer to one, which must outlive the call.
 */
#include "utils/ui/look.h"

namespace varnholt::effects {

// The weights add up to 1.1, and 0.85 of that makes pure white a grey of 0.935.
Effect grayscale() {
    static constexpr Filter filter{"filter.custom.grayscale", R"(
        vec4 colour = texel();
        return vec4(vec3(0.85 * dot(colour.rgb, vec3(0.3, 0.6, 0.2))), colour.a);)"};
    return {&filter};
}

// White comes out as 0.3 before the tint, against 0.45 in `colourise` and 0.6 in `eyeTool`. The
// tint is multiplied by alpha, so clear pixels take none of it.
Effect colouriseFlat(Colour added) {
    static constexpr Filter filter{"filter.custom.colouriseflat", R"(
        vec4 colour = texel();
        return vec4(dot(colour.rgb, vec3(0.1)) + p.rgb * colour.a, colour.a);)"};
    return {&filter, {added.r, added.g, added.b}};
}

Effect colourise(Colour added) {
    static constexpr Filter filter{"filter.custom.colourise", R"(
        vec4 colour = texel();
        return vec4(dot(colour.rgb, vec3(0.15, 0.25, 0.05)) + p.rgb * colour.a, colour.a);)"};
    return {&filter, {added.r, added.g, added.b}};
}

Effect eyeTool(Colour added) {
    static constexpr Filter filter{"filter.custom.eyetool", R"(
        vec4 colour = texel();
        return vec4(dot(colour.rgb, vec3(0.2)) + p.rgb * colour.a, colour.a);)"};
    return {&filter, {added.r, added.g, added.b}};
}

Effect water(double phase) {
    // Its time runs up to 500 s and back, because a large one would lose its precision.
    static constexpr Filter filter{"filter.custom.water", R"(
        float t = 500.0 - abs(mod(time, 1000.0) - 500.0) + p.x;
        return texelAt(uv + vec2(0.01 * cos(30.0 * (uv.y + 0.05 * t)), 0.0));)",
                                   true};
    return {&filter, {phase}};
}

// The band moves in steps of 0.05, from 0 to 1.95, and then starts again. At a speed of 0.5 a
// round takes 4 s: about 2 s across the picture and 2 s beyond its right edge.
Effect glint(double intensity, double size, double tilt, double speed) {
    static constexpr Filter filter{"filter.custom.glint", R"(
        vec4 colour = texel();
        float centre = 0.05 * floor(20.0 * mod(p.w * time, 2.0)) + p.z * sin(uv.y - 0.5);
        if (uv.x > centre - p.y / 2.0 && uv.x <= centre + p.y / 2.0)
            colour.rgb += p.x * colour.a;
        return colour;)"};
    return {&filter, {intensity, size, tilt, speed}};
}

}  // namespace varnholt::effects
