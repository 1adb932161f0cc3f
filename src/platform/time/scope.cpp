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
    if (!life) {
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
    if (life)
        life = std::make_shared<int>();
    for (const Task& task : std::exchange(tasks, {}))
        task.cancel();
}

void Scope::close() {
    life.reset();
    cancelAll();
}

}  // namespace varnholt
