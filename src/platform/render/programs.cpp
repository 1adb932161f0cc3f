#include "platform/render/programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace varnholt {

namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 place;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec4 parameters;
uniform mat3x2 pixelsToClip;
uniform mat3x2 pixelsToMask;
out vec3 vPlace;
out vec2 vUv;
out vec4 vColour;
flat out vec4 vParameters;
out vec2 vMask;

void main() {
    gl_Position = vec4(pixelsToClip * vec3(position, 1.0), 0.0, 1.0);
    vPlace = place;
    vUv = uv;
    vColour = colour;
    vParameters = parameters;
    vMask = pixelsToMask * vec3(position, 1.0);
})";

constexpr const char* fragmentSource = R"(
precision highp float;
uniform highp sampler2DArray picture;
uniform highp sampler2DArray mask;
uniform float time;
in vec3 vPlace;
in vec2 vUv;
in vec4 vColour;
flat in vec4 vParameters;
in vec2 vMask;
out vec4 result;

vec4 texel() { return texture(picture, vPlace); }
vec4 texelAt(vec2 uv) { return texture(picture, vec3(uv, 0.0)); }
vec4 apply(vec2 uv, vec4 p);

void main() {
    result = apply(vUv, vParameters) * vColour;
#if MASKED
    vec2 halfTexel = 0.5 / vec2(textureSize(mask, 0).xy);
    vec2 within = step(0.0, vMask) * step(vMask, vec2(1.0));
    vec3 place = vec3(clamp(vMask, halfTexel, 1.0 - halfTexel), 0.0);
    result *= textureLod(mask, place, 0.0).g * within.x * within.y;
#endif
})";

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on until the program goes

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
    }
}

void setTransform(GLint location, const Transform& t) {
    const auto f = [](double value) { return static_cast<float>(value); };
    const std::array columns{f(t.a), f(t.b), f(t.c), f(t.d), f(t.tx), f(t.ty)};
    glUniformMatrix3x2fv(location, 1, GL_FALSE, columns.data());
}

}  // namespace

Programs::~Programs() {
    for (const auto& [key, program] : programs)
        glDeleteProgram(program.id);
}

const Programs::Program& Programs::find(const Filter* filter, bool isMasked) {
    const std::pair key(filter, isMasked);
    auto found = programs.find(key);
    if (found == programs.end())
        found = programs.emplace(key, build(key.first, key.second)).first;
    return found->second;
}

bool Programs::usesTime(const Filter* filter) {
    // The compiler leaves out a uniform that the program does not read.
    return filter && find(filter, false).time >= 0;
}

void Programs::use(const Filter* filter, const Uniforms& uniforms) {
    const Program& program = find(filter, uniforms.pixelsToMask != nullptr);
    glUseProgram(program.id);
    setTransform(program.pixelsToClip, uniforms.pixelsToClip);
    if (uniforms.pixelsToMask)
        setTransform(program.pixelsToMask, *uniforms.pixelsToMask);
    glUniform1f(program.time, static_cast<float>(uniforms.seconds));
}

Programs::Program Programs::build(const Filter* filter, bool isMasked) {
    const std::string head = fmt::format("#version 300 es\n#define MASKED {:d}\n", isMasked);
    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, head + vertexSource);
    attach(id, GL_FRAGMENT_SHADER,
           fmt::format("{}{}\nvec4 apply(vec2 uv, vec4 p) {{\n{}\n}}", head, fragmentSource,
                       filter ? filter->glsl : "return texel();"));
    glLinkProgram(id);
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "mask"), 1);
    return {id, glGetUniformLocation(id, "pixelsToClip"), glGetUniformLocation(id, "pixelsToMask"),
            glGetUniformLocation(id, "time")};
}

}  // namespace varnholt
