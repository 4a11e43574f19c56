#pragma once

#include <future>
#include <memory>
#include <string>

#include "lib/dispatch/call.h"

namespace ostrel {

/// Calls as the page does, and waits for the reply.
template <class Dispatcher>
Reply call(Dispatcher& dispatcher, std::string command, std::optional<std::string> payload = "{}") {
    const auto reply = std::make_shared<std::promise<Reply>>();
    const auto respond = [reply](Reply value) { reply->set_value(std::move(value)); };
    if (!dispatcher.dispatch_command({std::move(command), std::move(payload)}, respond)) {
        return fail("(no such command)");
    }
    return reply->get_future().get();
}

} // namespace ostrel
