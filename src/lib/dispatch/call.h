#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/result.h"

namespace ostrel {

/// One request of the page.
struct Call {
    std::string command;
    /// The named arguments as JSON text; none when the caller sent raw bytes.
    std::optional<std::string> payload;
};

/// The result as JSON text, or the text that rejects the call.
using Reply = Result<std::string>;

/// Takes a call's one reply, on any thread.
using Respond = std::function<void(Reply)>;

/// What a body returns when its reply has to wait for something else, such as the user.
struct Deferred {
    std::function<void(Respond)> start;
};

} // namespace ostrel
