#pragma once

#include <functional>

namespace ostrel {

/// Runs `work` in a child process that is killed halfway through SQLite's write with this number,
/// counted from 1. Says whether it came that far; otherwise the work has run to its end.
/// The caller must have no database open.
bool kill_at_write(int number, const std::function<void()>& work);

} // namespace ostrel
