#pragma once

#include "platform/time/scheduler.h"

namespace varnholt {

class Node;
struct Transition;
template <class T>
class Handle;

/// Owns the timers, transitions, listeners and requests started through it, and cancels them when
/// it goes. Whatever they capture is safe for as long as it outlives the scope.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : timeLine(&scheduler) {}
    ~Scope() { cancelAll(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Task after(Millis delay, Action action);
    /// Repeats `count` times; 0 is for ever.
    Task every(Millis interval, Action action, int count = 0);
    Task onFrame(Action action);
    Task onLateUpdate(Action action);

    template <class... Args>
    Task listen(Signal<Args...>& signal, typename Signal<Args...>::Handler handler) {
        return own(signal.connect(std::move(handler)));
    }

    /// Animates a display object; see platform/display/transition.h. Does nothing to a removed one.
    Task to(const Handle<Node>& target, Transition transition);

    /// Takes over something that was started elsewhere, such as a request.
    Task own(Task task);

    /// Wraps a callback that is handed to somebody else: after `cancelAll` it does nothing.
    template <class Callback>
    auto guard(Callback callback) {
        return [life = std::weak_ptr(alive()), callback = std::move(callback)](auto&&... args) {
            if (!life.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Ends everything so far. The scope can be used again.
    void cancelAll();
    /// Ends everything, also whatever is started from now on.
    void close();

    Scheduler& scheduler() const { return *timeLine; }
    Millis now() const { return timeLine->now(); }

private:
    /// What the guards watch; made at the first guard, since most scopes never hand one out.
    const std::shared_ptr<int>& alive();

    Scheduler* timeLine;
    std::vector<Task> tasks;
    std::shared_ptr<int> life;
    bool isClosed = false;
};

}  // namespace varnholt
