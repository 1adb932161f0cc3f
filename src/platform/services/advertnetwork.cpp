/*
 * Imitates an advert network with a set of loaded placements and delayed events.
 */
#include "platform/services/advertnetwork.h"

namespace varnholt {

namespace {
constexpr Millis answerDelay = 100ms;
}  // namespace

void LocalAdvertNetwork::init(const std::string&) {
    answer(AdvertPhase::Init);
}

void LocalAdvertNetwork::load(const std::string& placement) {
    if (unfilled.contains(placement))
        return answer(AdvertPhase::Failed);
    scope.after(answerDelay, [this, placement] {
        // Joins the set only now, so `isLoaded` turns true together with the Loaded event.
        loaded.insert(placement);
        events.emit(AdvertPhase::Loaded);
    });
}

bool LocalAdvertNetwork::isLoaded(const std::string& placement) const {
    return loaded.contains(placement);
}

void LocalAdvertNetwork::show(const std::string& placement, bool) {
    // Taken out at once, not with the answer: a second show before another load fails.
    answer(loaded.erase(placement) > 0 ? AdvertPhase::Completed : AdvertPhase::Failed);
}

void LocalAdvertNetwork::answer(AdvertPhase phase) {
    scope.after(answerDelay, [this, phase] { events.emit(phase); });
}

}  // namespace varnholt
