#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>

#include "base/result.h"
#include "json/read.h"
#include "lib/dispatch/state_registry.h"

// The two sources of a body's parameters: the shared state, and the call's named arguments.
namespace ostrel {

/// A call while its parameters are produced.
struct Invocation {
    std::string_view command;
    /// Null when the caller sent raw bytes.
    const Json* payload;
    const StateRegistry& states;

    /// The value under `key`; null when it is absent and may be.
    Result<const Json*> find(std::string_view key, bool is_optional) const;
};

template <class T>
struct StateParameter {
    using Value = std::reference_wrapper<T>;

    Result<Value> read(const Invocation& call) const {
        if (T* const state = call.states.find<T>()) {
            return Value(*state);
        }
        return fail(
            "state not managed for field `state` on command `{}`. You must call `.manage()` before "
            "using this command",
            call.command);
    }
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
struct Arg {
    using Value = T;

    std::string_view key;

    Result<T> read(const Invocation& call) const {
        Result<T> value = convert(call);
        if (!value) {
            return fail("invalid args `{}` for command `{}`: {}", key, call.command, value.error());
        }
        return value;
    }

private:
    Result<T> convert(const Invocation& call) const {
        TRY_ASSIGN(const Json* const value, call.find(key, kIsOptional<T>));
        if (value == nullptr) {
            return Result<T>(tl::in_place);
        }
        if constexpr (std::same_as<T, Json>) {
            return Result<T>(tl::in_place, *value);
        } else {
            return json::read_value<T>(*value);
        }
    }
};

/// A named argument. A `std::optional` may be absent or null; a `Json` takes any value.
template <class T>
constexpr Arg<T> arg(std::string_view key) {
    return {key};
}

} // namespace ostrel
