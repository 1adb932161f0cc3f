#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace varnholt {

/// Something that runs until it ends or is cancelled: a timer, a transition, a listener, a request.
/// Whoever runs it holds it by shared pointer and drops it once `isOver` is set.
struct Activity {
    virtual ~Activity() = default;
    virtual void cancel() { isOver = true; }

    bool isOver = false;
    bool isPaused = false;
};

/// A handle on an Activity. It owns nothing, and does nothing once the activity is over.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<Activity>& activity) : activity(activity) {}

    bool isRunning() const {
        const auto held = activity.lock();
        return held && !held->isOver;
    }
    void cancel() const {
        if (const auto held = activity.lock(); held && !held->isOver)
            held->cancel();
    }
    void pause() const { setPaused(true); }
    void resume() const { setPaused(false); }
    bool isFor(const Activity& other) const { return activity.lock().get() == &other; }

private:
    void setPaused(bool isPaused) const {
        if (const auto held = activity.lock())
            held->isPaused = isPaused;
    }

    std::weak_ptr<Activity> activity;
};

/// Calls its listeners in the order of their arrival. They may come and go during a call: a
/// newcomer waits for the next one. Listen through a Scope, so that the listener ends with it.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Task connect(Handler handler) {
        dropCancelled();
        auto listener = std::make_shared<Listener>();
        listener->handler = std::make_shared<Handler>(std::move(handler));
        listeners.push_back(listener);
        return Task(listener);
    }

    void emit(Args... args) {
        forEach([&](const Handler& handler) { handler(args...); });
    }

    /// Hands each live listener to `call`, for a sender that guards the calls one by one.
    template <class Call>
    void forEach(Call call) {
        dropCancelled();
        const auto present = listeners;
        for (const auto& listener : present)
            if (const auto handler = listener->handler; handler && !listener->isPaused)
                call(*handler);
    }

private:
    struct Listener : Activity {
        /// Lets go at once of what the handler has captured, unless it is running.
        void cancel() override {
            isOver = true;
            handler.reset();
        }

        std::shared_ptr<const Handler> handler;
    };

    void dropCancelled() {
        std::erase_if(listeners, [](const auto& listener) { return listener->isOver; });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace varnholt
