#pragma once

#include <cstddef>
#include <vector>

#include "db/sql/local_db.h"
#include "todo_rules/candidates.h"

namespace ostrel {

/// Stores proposals as the data owner's to-dos, all or nothing, and gives the number of new ones.
/// A to-do that is there already, done or not, stays as it is, but gains a link if it had none.
/// Namesakes' profile rows each get their own to-do of the same text.
Result<std::size_t> link_todos_to_customers(LocalDb& db, std::vector<TodoCandidate> candidates);

} // namespace ostrel
