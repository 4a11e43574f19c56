#include "lib/dispatch/command_table.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ostrel {

void CommandTable::add(std::string_view name, Command command) {
    if (!commands_.emplace(name, std::move(command)).second) {
        throw std::logic_error("a command is registered twice");
    }
}

bool CommandTable::dispatch_command(const Call& call, const Respond& respond) {
    const auto found = commands_.find(call.command);
    if (found == commands_.end()) {
        return false;
    }
    const Command& command = found->second;
    if (!command.is_async) {
        run(command, call, respond, "command " + call.command);
        return true;
    }
    const std::string task = fmt::format("task {}", ++task_count_);
    workers_.submit({
        .run = [this, &command, call, respond, task] { run(command, call, respond, task); },
        .cancel = [respond, task] { respond(fail("{} was cancelled", task)); },
    });
    return true;
}

Outcome CommandTable::invoke(const Command& command, const Call& call) const {
    if (!call.payload) {
        return command.handler({call.command, nullptr, states_});
    }
    const Result<Json> payload = json::parse(*call.payload);
    if (!payload) {
        return fail("malformed payload for command `{}`: {}", call.command, payload.error());
    }
    return command.handler({call.command, &*payload, states_});
}

void CommandTable::run(const Command& command, const Call& call, const Respond& respond,
                       std::string_view culprit) const {
    Reply reply;
    try {
        Outcome outcome = invoke(command, call);
        if (!outcome) {
            reply = fail(std::move(outcome.error()));
        } else if (auto* const text = std::get_if<std::string>(&*outcome)) {
            reply = std::move(*text);
        } else {
            std::get<Deferred>(*outcome).start(respond);
            return;
        }
    } catch (const std::exception& error) {
        reply = fail("{} panicked with message {}", culprit, json::write(error.what()));
    } catch (...) {
        reply = fail("{} panicked", culprit);
    }
    respond(std::move(reply));
}

} // namespace ostrel
