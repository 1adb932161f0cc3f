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
    /// Waits until every job posted so far has run, then collects.
    void finish();

private:
    void run();

    std::mutex mutex;
    std::condition_variable woken;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::vector<Action> results;
    bool isClosing = false;
    bool isBusy = false;
    /// Started by the first job.
    std::thread thread;
};

}  // namespace varnholt
