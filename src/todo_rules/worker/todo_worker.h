#pragma once

#include <deque>
#include <vector>

#include "base/event_sink.h"
#include "base/guarded.h"
#include "base/log.h"
#include "base/thread_pool.h"
#include "db/sql/local_db.h"
#include "todo_rules/candidates.h"

namespace ostrel {

/// Stores proposed to-dos in the background, in batches, and sends `todos-updated` with the number
/// of new ones. It holds a thread of the pool only while proposals wait.
class TodoWorker {
public:
    TodoWorker(Guarded<LocalDb>& db, EventSink& events, Log log)
        : db_(db), events_(events), log_(std::move(log)) {}

    /// From any thread; never waits. The pool must stop before the worker goes.
    void submit(ThreadPool& pool, TodoCandidate candidate);

private:
    struct Queue {
        std::deque<TodoCandidate> waiting;
        bool is_served = false;
    };

    void todo_worker_loop();
    std::vector<TodoCandidate> take_batch();

    Guarded<LocalDb>& db_;
    EventSink& events_;
    const Log log_;
    Guarded<Queue> queue_;
};

} // namespace ostrel
