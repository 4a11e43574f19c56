#pragma once

#include <stdexcept>
#include <string>

#include "base/result.h"

namespace ostrel {

/// The value of a result that has to be one; a failure ends the test with its text.
template <class T>
T must(Result<T> result) {
    if (!result) {
        throw std::runtime_error(result.error());
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*result);
    }
}

template <class T>
std::string failure_of(const Result<T>& result) {
    return result ? "(no failure)" : result.error();
}

} // namespace ostrel
