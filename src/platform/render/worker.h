#pragma once

#include "platform/time/scheduler.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace varnholt {

/// One thread beside the game's, for work whose result can wait a frame or two.
class Worker {
public:
    /// Runs on the worker's thread, and gives what is left to do on the game's, if anything.
    using Job = std::function<Action()>;

    /// Jobs that have not begun are dropped.
    ~Worker();

    void post(Job job);
    /// Runs what the finished jobs have left to do.
    void collect();

private:
    void run();

    std::mutex mutex;
    std::condition_variable woken;
    std::deque<Job> jobs;
    std::vector<Action> results;
    bool isClosing = false;
    /// Started by the first job.
    std::thread thread;
};

}  // namespace varnholt
