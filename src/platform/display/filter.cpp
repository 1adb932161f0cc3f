/*
 * Pairs each built-in shader with a function that packs its parameters. The array's order is what
 * the shader reads as `p.x` to `p.w`, so the two must change together.
 */
#include "platform/display/filter.h"

namespace varnholt::effects {

namespace {

constexpr Filter brightnessFilter{"brightness", R"(
    vec4 c = texel();
    return vec4(min(c.rgb + p.x * c.a, c.a), c.a);)"};

constexpr Filter saturateFilter{"saturate", R"(
    vec4 c = texel();
    vec3 grey = vec3(dot(c.rgb, vec3(0.2125, 0.7154, 0.0721)));
    return vec4(clamp(mix(grey, c.rgb, p.x), 0.0, c.a), c.a);)"};

constexpr Filter desaturateFilter{"desaturate", R"(
    vec4 c = texel();
    return vec4(mix(c.rgb, vec3(dot(c.rgb, vec3(0.2125, 0.7154, 0.0721))), p.x), c.a);)"};

// The 0.0001 keeps the two edges apart at radius 0, where `smoothstep` would be undefined.
constexpr Filter irisFilter{"iris", R"(
    float away = length((uv - p.yz) * vec2(p.w, 1.0));
    return texel() * smoothstep(p.x * 0.85, p.x + 0.0001, away);)"};

// The factor `1.0 + edge` lets the soft band clear the far side at progress 1. Progress 0.5 with
// smoothness 0.2 shows all up to 0.4 and nothing past 0.6.
constexpr Filter wipeFilter{"linearWipe", R"(
    float along = dot(uv - 0.5, p.yz) + 0.5;
    float edge = max(p.w, 0.0001);
    return texel() * clamp((p.x * (1.0 + edge) - along) / edge, 0.0, 1.0);)"};

}  // namespace

Effect brightness(double intensity) {
    return {&brightnessFilter, {intensity}};
}
Effect saturate(double intensity) {
    return {&saturateFilter, {intensity}};
}
Effect desaturate(double intensity) {
    return {&desaturateFilter, {intensity}};
}

Effect iris(double radius, Vec2 centre, double aspectRatio) {
    return {&irisFilter, {radius, centre.x, centre.y, aspectRatio}};
}

Effect linearWipe(double progress, Vec2 direction, double smoothness) {
    return {&wipeFilter, {progress, direction.x, direction.y, smoothness}};
}

}  // namespace varnholt::effects
