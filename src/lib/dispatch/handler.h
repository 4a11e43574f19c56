#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "json/write.h"
#include "lib/dispatch/call.h"
#include "lib/dispatch/parameters.h"

namespace ostrel {

/// The result as JSON text, or the promise of it.
using Outcome = Result<std::variant<std::string, Deferred>>;

/// A command with its types taken out: reads the parameters, runs the body, writes the result.
using Handler = std::function<Outcome(const Invocation&)>;

namespace detail {

template <class T>
Outcome to_outcome(const T& value) {
    if constexpr (std::same_as<T, Deferred>) {
        return Outcome(tl::in_place, value);
    } else {
        return Outcome(tl::in_place, json::write(value));
    }
}

template <class T>
Outcome to_outcome(const Result<T>& result) {
    if (!result) {
        return fail(result.error());
    }
    if constexpr (std::is_void_v<T>) {
        return Outcome(tl::in_place, "null");
    } else {
        return to_outcome(*result);
    }
}

/// With every parameter bound, the body runs.
template <class Body>
Outcome bind_and_run(const Invocation& /*call*/, const Body& body) {
    if constexpr (std::is_void_v<decltype(body())>) {
        body();
        return to_outcome(Result<>());
    } else {
        return to_outcome(body());
    }
}

/// Reads the parameters from left to right; the first that fails ends the call.
template <class Body, class Source, class... Later>
Outcome bind_and_run(const Invocation& call, const Body& body, const Source& source,
                     const Later&... later) {
    TRY_ASSIGN(typename Source::Value value, source.read(call));
    const auto bound = [&](typename Later::Value&&... rest) {
        return body(std::move(value), std::move(rest)...);
    };
    return bind_and_run(call, bound, later...);
}

/// The body's last parameters are the named arguments; those before them are shared state.
template <class Returned, class... Parameters, class... Values>
Handler make_handler(std::function<Returned(Parameters...)> body, Arg<Values>... arguments) {
    using Types = std::tuple<std::remove_cvref_t<Parameters>...>;
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)->Handler {
        return [body = std::move(body), arguments...](const Invocation& call) {
            return bind_and_run(call, body, StateParameter<std::tuple_element_t<Index, Types>>()...,
                                arguments...);
        };
    }
    (std::make_index_sequence<sizeof...(Parameters) - sizeof...(Values)>());
}

} // namespace detail

/// Takes the named arguments in reading order, then the body.
template <class... Parts>
Handler make_handler(Parts... parts) {
    constexpr std::size_t kLast = sizeof...(Parts) - 1;
    const std::tuple all(parts...);
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return detail::make_handler(std::function(std::get<kLast>(all)), std::get<Index>(all)...);
    }
    (std::make_index_sequence<kLast>());
}

} // namespace ostrel
