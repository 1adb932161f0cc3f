#include "platform/time/scope.h"

namespace varnholt {

Task Scope::after(Millis delay, Action action) {
    return every(delay, std::move(action), 1);
}

Task Scope::every(Millis interval, Action action, int count) {
    return own(timeLine->addTimer(interval, count, std::move(action)));
}

Task Scope::onFrame(Action action) {
    return listen(timeLine->enterFrame, std::move(action));
}

Task Scope::onLateUpdate(Action action) {
    return listen(timeLine->lateUpdate, std::move(action));
}

Task Scope::own(Task task) {
    if (isClosed) {
        task.cancel();
        return task;
    }
    // Sweeping only when the list would have to grow keeps the cost per task constant.
    if (tasks.size() == tasks.capacity()) {
        std::erase_if(tasks, [](const Task& owned) { return !owned.isRunning(); });
        tasks.reserve(tasks.size() * 2);
    }
    tasks.push_back(task);
    return task;
}

void Scope::cancelAll() {
    // The guards handed out so far go quiet; the next guard watches a new life.
    life.reset();
    for (const Task& task : std::exchange(tasks, {}))
        task.cancel();
}

void Scope::close() {
    isClosed = true;
    cancelAll();
}

const std::shared_ptr<int>& Scope::alive() {
    if (!life && !isClosed)
        life = std::make_shared<int>();
    return life;
}

}  // namespace varnholt
