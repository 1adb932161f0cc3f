/*
 * Runs posted jobs one at a time, in order, on a single thread, and brings what each leaves to do
 * back to the caller of `collect`. One mutex guards the queue, the results and both flags; jobs
 * and results themselves run with it released, so either may post again.
 */
#include "platform/render/worker.h"

namespace varnholt {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    woken.notify_one();
    if (thread.joinable())
        thread.join();
}

void Worker::post(Job job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (!thread.joinable())
        thread = std::thread([this] { run(); });
    woken.notify_one();
}

void Worker::collect() {
    std::unique_lock lock(mutex);
    const std::vector<Action> finished = std::exchange(results, {});
    lock.unlock();
    for (const Action& result : finished)
        result();
}

void Worker::finish() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !isBusy; });
    lock.unlock();
    collect();
}

void Worker::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        woken.wait(lock, [this] { return isClosing || !jobs.empty(); });
        // Looked at before the queue, so closing drops the jobs still waiting.
        if (isClosing)
            return;
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        isBusy = true;
        lock.unlock();

        Action result;
        try {
            result = job();
        } catch (...) {
            // Thrown again at the game's event boundary, where failures are reported.
            result = [failure = std::current_exception()] { std::rethrow_exception(failure); };
        }

        lock.lock();
        if (result)
            results.push_back(std::move(result));
        // Cleared under the same lock that stored the result, so `finish` can't wake before there
        // is something to collect.
        isBusy = false;
        idle.notify_all();
    }
}

}  // namespace varnholt
