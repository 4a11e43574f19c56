#pragma once

#include <string_view>

#include "base/app_folders.h"
#include "db/sql/local_db.h"

namespace ostrel {

/// Opens `ostrel.db` in the data folder with the key from the configuration folder.
///
/// Creates it at the first start, encrypts a plain one, backs it up before the first run of a new
/// version, and migrates it. A kill at any step is repaired by the next call. When the key is
/// missing or wrong, or the file is damaged, it fails and changes nothing.
Result<LocalDb> open_store(const AppFolders& folders);

/// Backs up the store that was opened from these folders, and gives the copy's path.
Result<Path> back_up_store(const LocalDb& db, const AppFolders& folders, std::string_view occasion);

} // namespace ostrel
