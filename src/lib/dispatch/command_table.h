#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/thread_pool.h"
#include "lib/dispatch/call.h"
#include "lib/dispatch/handler.h"
#include "lib/dispatch/state_registry.h"

namespace ostrel {

/// The commands by name, and the frame that they all run in.
///
///     table.sync("set_use_mock", arg<bool>("value"), locked(set_use_mock));
///
/// A body takes the shared state it needs by reference, then its arguments. It returns nothing,
/// a value that `json::write` accepts, a `Deferred`, or a `Result` of one of them.
class CommandTable {
public:
    explicit CommandTable(const StateRegistry& states) : states_(states) {}

    /// Runs on the calling thread, and so holds up the window.
    template <class... Parts>
    void sync(std::string_view name, Parts... arguments_then_body) {
        add(name, {make_handler(arguments_then_body...), false});
    }

    /// Runs on a worker thread, which it may block.
    template <class... Parts>
    void async(std::string_view name, Parts... arguments_then_body) {
        add(name, {make_handler(arguments_then_body...), true});
    }

    /// Says whether the name is a command; if so, `respond` is called exactly once.
    bool dispatch_command(const Call& call, const Respond& respond);

    /// Rejects the calls that still wait. Says whether the running ones ended in time.
    bool stop(Deadline deadline) { return workers_.stop(deadline); }

private:
    struct Command {
        Handler handler;
        bool is_async;
    };

    static constexpr std::size_t kWorkerLimit = 64;

    void add(std::string_view name, Command command);
    Outcome invoke(const Command& command, const Call& call) const;
    void run(const Command& command, const Call& call, const Respond& respond,
             std::string_view culprit) const;

    const StateRegistry& states_;
    std::unordered_map<std::string, Command> commands_;
    std::atomic<std::uint64_t> task_count_ = 0;
    ThreadPool workers_{kWorkerLimit}; // last, so that its threads end before the rest goes
};

} // namespace ostrel
