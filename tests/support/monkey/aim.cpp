/*
 * Lists what can be touched in the interface and draws one thing from it at random. Sightings are
 * grouped into kinds; a kind is drawn by weight, then a member of it evenly. The counts and the
 * last set of kinds carry over from one pick to the next.
 */
#include "support/monkey/aim.h"

#include "city/view/cityview.h"
#include "scenes/level/levelcontext.h"
#include "support/driver/driver.h"

namespace varnholt::test {

namespace {

/// Figures change all the time, and four hundred buildings must not outweigh the one button beside
/// them: each of the two counts as one thing.
std::string kindOf(const Sighting& sighting) {
    if (sighting.name.starts_with("images/assets/"))
        return "building";
    std::string kind = sighting.name;
    // "Level 12" and "Level 7" become one kind, while the single characters "1" and "2" stay
    // apart.
    if (!kind.starts_with("images/") && kind.size() > 1)
        std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

}  // namespace

std::vector<Sighting> uncoveredInterface(Driver& driver) {
    const MapLayers& layers = driver.level().cityView.layers;
    const auto isScenery = [&layers](const Node& node) {
        return node.parent() == layers.masterDisplayGroup.get() &&
               &node != layers.overlayDisplayGroup.get();
    };
    Sight sight(driver.display(), {.skips = isScenery, .stopsAtLocks = true});
    sight.images.insert(sight.images.end(), sight.texts.begin(), sight.texts.end());
    return std::move(sight.images);
}

const Sighting* Curiosity::pick(const std::vector<Sighting>& choices, const std::string& screen,
                                Random& random) {
    std::map<std::string, std::vector<const Sighting*>> kinds;
    for (const Sighting& choice : choices)
        kinds[screen + kindOf(choice)].push_back(&choice);

    // One pass of weighted sampling.
    const decltype(kinds)::value_type* picked = nullptr;
    double total = 0;
    for (const auto& kind : kinds) {
        const double novelty = seenLast.contains(kind.first) ? 1 : 5;
        // Four new sightings of a kind never picked weigh 5 * sqrt(2 / 1), about 7.1; a single old
        // one picked three times weighs sqrt(1 / 4) = 0.5.
        const double weight =
            novelty * std::sqrt(std::sqrt(kind.second.size()) / (1 + timesPicked[kind.first]));
        total += weight;
        // Each kind replaces the choice with the chance weight / total so far. With weights 1 and
        // 3 the second takes over in 3 of 4 cases, so the odds follow the weights.
        if (random.fraction() * total < weight)
            picked = &kind;
    }
    seenLast.clear();
    for (const auto& kind : kinds)
        seenLast.insert(kind.first);
    if (!picked)
        return nullptr;
    ++timesPicked[picked->first];
    return picked->second[random.next() % picked->second.size()];
}

}  // namespace varnholt::test
