#include "base/thread_pool.h"

#include <atomic>
#include <latch>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using namespace std::chrono_literals;

TEST(ThreadPool, ABlockedTaskHoldsUpNoOther) {
    std::latch all_running(4);
    ThreadPool pool(3);
    for (int task = 0; task < 3; ++task) {
        pool.submit({.run = [&] { all_running.arrive_and_wait(); }});
    }
    all_running.arrive_and_wait();
    EXPECT_TRUE(pool.stop(Deadline::clock::now() + 60s));
}

TEST(ThreadPool, StoppingCancelsTheWaitingAndGivesUpOnTheStuck) {
    std::latch started(1);
    std::latch released(1);
    std::atomic<int> cancelled = 0;
    const ThreadPool::Task never{.run = [] { FAIL(); }, .cancel = [&] { ++cancelled; }};

    ThreadPool pool(1);
    pool.submit({.run = [&] {
        started.count_down();
        released.wait();
    }});
    pool.submit(never);
    started.wait();

    EXPECT_FALSE(pool.stop(Deadline::clock::now() + 1ms));
    pool.submit(never);
    EXPECT_EQ(cancelled, 2);
    released.count_down();
}

} // namespace
} // namespace ostrel
