#pragma once

#include <span>
#include <string_view>

#include "base/result.h"

namespace ostrel {

inline constexpr std::string_view kAppScheme = "ostrel";
inline constexpr std::string_view kAppOrigin = "ostrel://app";
inline constexpr std::string_view kMainWindow = "main";

/// The shell's own operations are named "area:operation"; the core's commands hold no colon.
inline bool is_operation(std::string_view name) {
    return name.find(':') != std::string_view::npos;
}

struct Caller {
    std::string_view origin;
    std::string_view window;
};

/// Which of the shell's operations are open, and to which windows.
struct Capability {
    std::span<const std::string_view> windows;
    std::span<const std::string_view> operations;

    bool covers_window(std::string_view label) const;

    /// Nothing is open to a foreign page. To the program's own page every command is, and the
    /// listed operations are in the listed windows.
    Result<> admit(const Caller& caller, std::string_view name) const;
};

extern const Capability APP_CAPABILITY;

} // namespace ostrel
