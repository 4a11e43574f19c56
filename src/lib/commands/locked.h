#pragma once

#include <utility>

#include "lib/state.h"

namespace ostrel {

/// Makes a store operation a command's body. The store lock is taken after the arguments are read
/// and released before the result is written.
template <class Returned, class... Arguments>
auto locked(Returned (*operation)(LocalDb&, Arguments...)) {
    return [operation](AppState& state, Arguments... arguments) {
        return operation(*state.db.lock(), std::forward<Arguments>(arguments)...);
    };
}

} // namespace ostrel
