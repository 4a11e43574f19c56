#include "base/thread_pool.h"

#include <system_error>
#include <utility>

namespace ostrel {

ThreadPool::~ThreadPool() {
    stop(Deadline());
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

bool ThreadPool::submit(Task task) {
    std::unique_lock lock(mutex_);
    const bool has_free_thread = running_ + waiting_.size() < threads_.size();
    if (stopped_ || (!has_free_thread && !add_thread() && threads_.empty())) {
        lock.unlock();
        task.cancel();
        return false;
    }
    waiting_.push_back(std::move(task));
    task_waiting_.notify_one();
    return true;
}

bool ThreadPool::detach(std::function<void()> work) {
    auto run = [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception&) { // a bug in the background must not end the program
        }
    };
    return submit({.run = std::move(run), .cancel = [] {}});
}

bool ThreadPool::stop(Deadline deadline) {
    std::unique_lock lock(mutex_);
    stopped_ = true;
    const std::deque<Task> cancelled = std::exchange(waiting_, {});
    task_waiting_.notify_all();

    lock.unlock();
    for (const Task& task : cancelled) {
        task.cancel();
    }
    lock.lock();
    return task_ended_.wait_until(lock, deadline, [this] { return running_ == 0; });
}

bool ThreadPool::add_thread() {
    if (threads_.size() == thread_limit_) {
        return false;
    }
    try {
        threads_.emplace_back([this] { work(); });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void ThreadPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        task_waiting_.wait(lock, [this] { return stopped_ || !waiting_.empty(); });
        if (stopped_) {
            return;
        }
        Task task = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;

        lock.unlock();
        std::exchange(task, {}).run(); // frees what the task holds before the lock is taken again
        lock.lock();

        --running_;
        task_ended_.notify_all();
    }
}

} // namespace ostrel
