#pragma once

#include "db/sql/local_db.h"

namespace ostrel {

/// Brings the tables and the stored values of a database of any age up to date. Runs at every
/// opening, inside the caller's transaction.
Result<> migrate(LocalDb& db);

} // namespace ostrel
