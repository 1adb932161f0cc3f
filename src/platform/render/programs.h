#pragma once

#include "platform/display/filter.h"
#include "platform/display/transform.h"

#include <map>

namespace varnholt {

/// The shader programs: one for each filter, with and without a mask, compiled when first used.
class Programs {
public:
    struct Uniforms {
        Transform pixelsToClip;
        /// Null without a mask.
        const Transform* pixelsToMask = nullptr;
        double seconds = 0;
    };

    Programs() = default;
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    /// The picture is read from texture unit 0, the mask from unit 1. Throws when the filter does
    /// not compile.
    void use(const Filter* filter, const Uniforms& uniforms);
    /// Whether what the filter draws changes with the time alone.
    bool usesTime(const Filter* filter);

private:
    struct Program {
        unsigned id;
        int pixelsToClip, pixelsToMask, time;
    };

    static Program build(const Filter* filter, bool isMasked);
    const Program& find(const Filter* filter, bool isMasked);

    std::map<std::pair<const Filter*, bool>, Program> programs;
};

}  // namespace varnholt
