/*
 * Keeps a list of straight glides and moves them all from one frame callback. Times are read from
 * a clock that stands still during a pause, so running movements go on where they stopped. A
 * movement that ends or is cancelled only loses its object; its entry is erased at the start of a
 * later pass.
 */
#include "vehicles/mover.h"

#include "platform/display/node.h"

namespace varnholt {

struct Mover::Movement {
    /// Empty once the movement is over.
    Handle<Node> object;
    Vec2 start;
    Vec2 target;
    Millis startTime;
    Millis duration;
    Easing curve;
    Action onComplete;
};

Mover::Mover(Scheduler& scheduler) : scope(scheduler) {
    scope.onFrame([this] { advance(); });
}

Mover::~Mover() = default;

void Mover::add(const Handle<Node>& object, Vec2 target, Millis duration, Easing curve,
                Action onComplete) {
    if (object)
        movements.push_back({object, object->position(), target, now(), duration,
                             curve ? curve : easing::linear, std::move(onComplete)});
}

void Mover::cancel(const Handle<Node>& object) {
    // Searches from the end, where the newest entries are. Emptying the entry keeps the indexes
    // valid when a completion calls this during advance.
    for (std::size_t i = movements.size(); i-- > 0;) {
        if (movements[i].object == object) {
            movements[i].object = nullptr;
            return;
        }
    }
}

void Mover::pause() {
    // A second pause keeps the first moment.
    pausedAt = pausedAt.value_or(scope.now());
}

void Mover::resume() {
    // Paused at 10 s and resumed at 14 s, the clock falls 4 s further behind the scheduler's.
    if (pausedAt)
        pausedTotal += scope.now() - *pausedAt;
    pausedAt.reset();
}

void Mover::advance() {
    if (pausedAt)
        return;
    std::erase_if(movements, [](const Movement& movement) { return !movement.object; });
    // By index and downwards, because a completion may append to the list.
    for (std::size_t i = movements.size(); i-- > 0;) {
        Movement& movement = movements[i];
        if (!movement.object)
            continue;
        const Millis elapsed = now() - movement.startTime;
        if (elapsed < movement.duration) {
            const double share = movement.curve(elapsed / movement.duration);
            movement.object->setPosition(movement.start +
                                         (movement.target - movement.start) * share);
            continue;
        }
        std::exchange(movement.object, nullptr)->setPosition(movement.target);
        // Moved to a local first: the callback may add a movement, and the growing list would
        // leave the reference dangling.
        if (const Action onComplete = std::move(movement.onComplete))
            onComplete();
    }
}

}  // namespace varnholt
