/*
 * Holds the table of building animations and turns its rows into running sprites. animationsOf
 * collects the rows of one kind, with sequenceOf expanding the short description of each into a
 * full list of frames, and addAnimations makes a sprite for each result. getBuildingAnimation does
 * both in one go, while a look that is already found can be given to addAnimations directly, which
 * saves the search.
 */
#include "city/view/buildingimages.h"
#include "platform/display/display.h"

#include <fmt/core.h>

namespace varnholt {

namespace {

/// The order in which a sheet's frames are played.
struct Frames {
    // Frame numbers start at 1. A first frame above the last, as in {24, 1}, describes a strip
    // that runs backwards.
    int first;
    int last;
    /// How many places of the sequence the two ends take.
    int holdsFirst = 1;
    int holdsLast = 1;
    /// Above 0 it runs back to the first frame, and holds that for so many places.
    int holdsAfterReturn = 0;
    bool bounces = false;
};

// Expands to 35 places: frame 1 seven times, 2 to 9, frame 10 ten times, back over 9 to 2, and
// frame 1 twice. The quick stroke ends with a single frame 1 and has 34.
constexpr Frames slowStroke{1, 10, 7, 10, 2};
constexpr Frames quickStroke{1, 10, 7, 10, 1};
constexpr Frames craneSwing{1, 25, 10, 11, 0, true};
constexpr Frames armThrow{1, 12, 10, 22, 0, true};

// One row makes one sprite, so a kind with two moving parts has two rows. `sheet` is a file name
// and need not match `id`: several kinds share a sheet. The frames must fit into columns times
// rows; cells beyond the last frame go unused.
struct Animation {
    std::string_view id;
    std::string_view sheet;
    int columns;
    int rows;
    Frames frames;
    Millis time;
    /// From the centre of the anchor tile.
    Vec2 offset;
};

// The size has to be changed along with the rows. Too small a number does not compile, but too
// large a one leaves blank rows at the end.
constexpr std::array<Animation, 27> animations{{
    {"i2", "i2", 4, 5, {1, 19}, 2500ms, {-14.5, -33}},
    {"i9", "i9", 7, 3, {1, 18}, 2500ms, {-30.5, -45}},
    {"i12", "i12-1", 4, 5, {1, 18}, 2500ms, {60, -72}},
    {"i12", "i12-2", 4, 5, {1, 19}, 2500ms, {-88, -65.5}},
    {"i18", "i18", 5, 4, {1, 18}, 2500ms, {-59, -129}},
    {"i23", "i23", 6, 5, {1, 30}, 3s, {16, -55}},
    {"i24", "i24", 5, 2, slowStroke, 4s, {65, -76}},
    {"i25", "i25", 6, 4, {24, 1}, 4s, {47, -122}},
    {"i26", "i26", 6, 4, {1, 22}, 4s, {-5, -57}},
    {"i27", "i27-1", 7, 3, {1, 21}, 5s, {-47, -94}},
    {"i27", "i27-2", 6, 4, {1, 22}, 5s, {63, -66}},
    {"i28", "i28-1", 6, 4, {1, 22}, 5s, {-60, -91}},
    {"i28", "i28-2", 5, 5, {22, 1}, 5s, {82, -85}},
    {"i29", "i29-1", 4, 3, quickStroke, 5s, {-42, -65}},
    {"i29", "i29-2", 4, 3, quickStroke, 5s, {69, -105}},
    {"i38", "i38", 6, 5, craneSwing, 5s, {-11.5, -48.75}},
    {"i39", "i39", 7, 4, craneSwing, 5s, {11, -56.5}},
    {"i40", "i41", 7, 4, craneSwing, 5s, {10.75, -43.75}},
    {"i41", "i39", 7, 4, craneSwing, 5s, {2.5, -53}},
    {"i46", "i38", 6, 5, craneSwing, 5s, {9.5, -21.5}},
    {"i47", "i38", 6, 5, craneSwing, 5s, {-9.5, -72.75}},
    {"i48", "i41", 7, 4, craneSwing, 5s, {67.25, -55.75}},
    {"i49", "i41", 7, 4, craneSwing, 5s, {-41.25, -45.25}},
    {"i58", "i58", 5, 3, {1, 15}, 2s, {28, -112}},
    {"i59", "i59", 6, 2, {1, 11}, 1200ms, {-49, -29}},
    {"i71", "i71", 3, 4, armThrow, 5s, {17.5, -81}},
    {"i72", "i72", 4, 6, {1, 20}, 6s, {-5.5, -92.75}},
}};

Sequence sequenceOf(const Frames& frames, Millis time) {
    Sequence sequence = Sequence::range(frames.first, frames.last, time);
    // A copy, because `list` is the sequence's own vector: it grows below, and inserting a
    // vector's own elements into itself by iterator is not allowed.
    const std::vector<int> way = sequence.frames;
    std::vector<int>& list = sequence.frames;
    // One less than the hold, as the range already contains each end once.
    list.insert(list.begin(), frames.holdsFirst - 1, frames.first);
    list.insert(list.end(), frames.holdsLast - 1, frames.last);
    if (frames.holdsAfterReturn > 0) {
        // The way back leaves out both ends: the last frame has just been held, and the first is
        // added by the next line. For 1 to 10 this inserts 9 down to 2. It needs a range of at
        // least two frames.
        list.insert(list.end(), way.rbegin() + 1, way.rend() - 1);
        list.insert(list.end(), frames.holdsAfterReturn, frames.first);
    }
    sequence.bounces = frames.bounces;
    return sequence;
}

}  // namespace

std::vector<KindLook::Animation> BuildingImages::animationsOf(std::string_view id) const {
    std::vector<KindLook::Animation> found;
    for (const Animation& animation : animations) {
        // No early exit after a match, since a kind may have a second row. A kind without rows
        // gets an empty list.
        if (animation.id != id)
            continue;
        found.push_back({display.library().sheet(
                             fmt::format("images/assets/animations/day/{}.png", animation.sheet),
                             animation.columns, animation.rows),
                         sequenceOf(animation.frames, animation.time), animation.offset});
    }
    return found;
}

// The sprites come in the order of the look's animations and are placed but not started.
std::vector<Handle<Sprite>> BuildingImages::addAnimations(const KindLook& look, Group& parent) {
    std::vector<Handle<Sprite>> sprites;
    sprites.reserve(look.animations.size());
    for (const KindLook::Animation& animation : look.animations) {
        sprites.push_back(parent.addSprite(animation.sheet, animation.sequence));
        sprites.back()->setPosition(animation.offset);
    }
    return sprites;
}

std::vector<Handle<Sprite>> BuildingImages::getBuildingAnimation(std::string_view id,
                                                                 Group& parent) const {
    // Only the animations of this temporary look are filled in, as addAnimations reads nothing
    // else.
    return addAnimations({.animations = animationsOf(id)}, parent);
}

}  // namespace varnholt
