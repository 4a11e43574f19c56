#include "todo_rules/worker/todo_worker.h"

#include <thread>
#include <utility>

#include "db/customers/todo_links.h"
#include "json/write.h"

namespace ostrel {
namespace {

/// Lets proposals that come close together land in one transaction.
constexpr std::chrono::milliseconds kGatheringTime(300);
constexpr std::size_t kBatchLimit = 5000;

} // namespace

void TodoWorker::submit(ThreadPool& pool, TodoCandidate candidate) {
    const auto queue = queue_.lock();
    queue->waiting.push_back(std::move(candidate));
    if (!queue->is_served) {
        queue->is_served = pool.detach([this] { todo_worker_loop(); });
    }
}

void TodoWorker::todo_worker_loop() {
    for (bool goes_on = true; goes_on;) {
        std::this_thread::sleep_for(kGatheringTime);
        std::vector<TodoCandidate> batch = take_batch();
        const Result<std::size_t> added = link_todos_to_customers(*db_.lock(), std::move(batch));
        if (!added) {
            log_(LogLevel::Warning, "ostrel_app_lib::todo_rules",
                 fmt::format("待办规则写入失败: {}", added.error()));
        } else if (*added > 0) {
            events_.send("todos-updated", json::write(*added));
        }
        const auto queue = queue_.lock();
        goes_on = queue->is_served = !queue->waiting.empty();
    }
}

std::vector<TodoCandidate> TodoWorker::take_batch() {
    const auto queue = queue_.lock();
    std::vector<TodoCandidate> batch;
    for (; !queue->waiting.empty() && batch.size() < kBatchLimit; queue->waiting.pop_front()) {
        batch.push_back(std::move(queue->waiting.front()));
    }
    return batch;
}

} // namespace ostrel
