/*
 * Reads a particle effect's settings from JSON text, giving either a filled struct or nothing.
 * `parse` asks for a fixed list of keys one by one, and those that are absent keep the struct's
 * defaults. The `from_json` overloads are found by the JSON library through their argument's
 * namespace when `get_to` meets a point, a colour or a blend.
 */
#include "platform/display/effectfile.h"

#include <nlohmann/json.hpp>

namespace varnholt {

// `at` throws on a missing element or on a value that is no array, which `parse` turns into an
// empty result; elements past the second are ignored.
static void from_json(const nlohmann::json& json, Vec2& point) {
    point = {json.at(0), json.at(1)};
}

static void from_json(const nlohmann::json& json, Colour& colour) {
    colour = {json.at(0), json.at(1), json.at(2), json.at(3)};
}

static void from_json(const nlohmann::json& json, Blend& blend) {
    // A value other than these two words gives normal blending, without an error.
    blend = json == "add" ? Blend::Add : json == "screen" ? Blend::Screen : Blend::Normal;
}

std::optional<EffectFile> EffectFile::parse(std::string_view text) try {
    const auto json = nlohmann::json::parse(text);
    EffectFile effect;
    std::size_t known = 0;
    const auto read = [&](const char* key, auto& field) {
        if (json.contains(key)) {
            json.at(key).get_to(field);
            ++known;
        }
    };
    read("texture", effect.texture);
    read("blend", effect.blend);
    read("maxParticles", effect.maxParticles);
    read("duration", effect.duration);
    read("lifespan", effect.lifespan);
    read("lifespanVariance", effect.lifespanVariance);
    read("sourcePositionVariance", effect.sourcePositionVariance);
    read("angle", effect.angle);
    read("angleVariance", effect.angleVariance);
    read("speed", effect.speed);
    read("speedVariance", effect.speedVariance);
    read("gravity", effect.gravity);
    read("drag", effect.drag);
    read("startParticleSize", effect.startParticleSize);
    read("startParticleSizeVariance", effect.startParticleSizeVariance);
    read("finishParticleSize", effect.finishParticleSize);
    read("finishParticleSizeVariance", effect.finishParticleSizeVariance);
    read("startColour", effect.startColour);
    read("startColourVariance", effect.startColourVariance);
    read("finishColour", effect.finishColour);
    read("finishColourVariance", effect.finishColourVariance);
    read("fadeIn", effect.fadeIn);
    read("fadeOut", effect.fadeOut);
    read("rotation", effect.rotation);
    read("rotationVariance", effect.rotationVariance);
    read("spin", effect.spin);
    read("spinVariance", effect.spinVariance);
    read("facesMotion", effect.facesMotion);

    // A key that was read counts once, so three keys with one unknown give 2 against 3. The
    // lifespan must be above 0 because the emitter divides by it for its birth rate.
    const bool hasMisspeltKey = known != json.size();
    if (hasMisspeltKey || effect.lifespan <= 0)
        return {};
    return effect;
} catch (const nlohmann::json::exception&) {
    return {};
}

}  // namespace varnholt
