#pragma once

#include <functional>
#include <string_view>

namespace ostrel {

enum class LogLevel { Info, Warning };

/// Takes the diagnostics of background work, on any thread. `target` names the module.
using Log = std::function<void(LogLevel level, std::string_view target, std::string_view text)>;

/// The program's own log: it keeps nothing.
inline void discard_log(LogLevel /*level*/, std::string_view /*target*/,
                        std::string_view /*text*/) {}

} // namespace ostrel
