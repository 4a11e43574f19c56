#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>
#include <tl/expected.hpp>

namespace ostrel {

/// A value, or the text of the failure as the user will read it.
template <class T = void>
class [[nodiscard]] Result : public tl::expected<T, std::string> {
public:
    using tl::expected<T, std::string>::expected;
};

/// Converts to any failed `Result`.
using Failure = tl::unexpected<std::string>;

[[nodiscard]] inline Failure fail(std::string text) {
    return Failure(std::move(text));
}

template <class First, class... Rest>
[[nodiscard]] Failure fail(fmt::format_string<const First&, const Rest&...> format,
                           const First& first, const Rest&... rest) {
    return Failure(fmt::format(format, first, rest...));
}

} // namespace ostrel

/// Returns the failure of a `Result` from the enclosing function.
#define TRY(...)                                                \
    do {                                                        \
        if (auto tried = (__VA_ARGS__); !tried) {               \
            return ::ostrel::Failure(std::move(tried.error())); \
        }                                                       \
    } while (false)

/// Like `TRY`, keeping the value: `TRY_ASSIGN(const auto text, read_file(path));`
#define TRY_ASSIGN(target, ...) OSTREL_TRY_ASSIGN(OSTREL_NAME(__COUNTER__), target, __VA_ARGS__)

#define OSTREL_PASTE(first, second) first##second
#define OSTREL_NAME(number) OSTREL_PASTE(tried_, number)
#define OSTREL_TRY_ASSIGN(tried, target, ...)               \
    auto tried = (__VA_ARGS__);                             \
    if (!tried) {                                           \
        return ::ostrel::Failure(std::move(tried.error())); \
    }                                                       \
    target = std::move(*tried)
