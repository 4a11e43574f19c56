#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace ostrel {

using Deadline = std::chrono::steady_clock::time_point;

/// What to tell the user of a task that the pool has not taken.
inline constexpr std::string_view kNoThread = "没有可用的线程";

/// Runs tasks that may block on the store or the network. A task that finds every thread busy gets
/// a new one, up to the limit, so a long job never holds up a short one.
class ThreadPool {
public:
    struct Task {
        /// Must not throw.
        std::function<void()> run;
        /// Called in place of `run` when the pool stops first.
        std::function<void()> cancel;
    };

    explicit ThreadPool(std::size_t thread_limit) : thread_limit_(thread_limit) {}
    ~ThreadPool();

    /// Says whether the task was taken. If not, it has been cancelled.
    bool submit(Task task);

    /// For work that nobody waits for, and whose failure therefore has nobody to go to.
    bool detach(std::function<void()> work);

    /// Cancels the waiting and all later tasks. Says whether the running ones ended in time.
    bool stop(Deadline deadline);

private:
    void work();
    bool add_thread();

    const std::size_t thread_limit_;
    std::mutex mutex_;
    std::condition_variable task_waiting_;
    std::condition_variable task_ended_;
    std::deque<Task> waiting_;
    std::size_t running_ = 0;
    bool stopped_ = false;
    std::vector<std::thread> threads_;
};

} // namespace ostrel
