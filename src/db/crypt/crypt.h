#pragma once

#include <string_view>

#include "db/crypt/key.h"
#include "db/sql/local_db.h"

namespace ostrel {

enum class FileState { Missing, Plain, Encrypted };

/// Whatever is not plainly SQLite counts as encrypted. Never call this while the file is open:
/// closing a second handle would drop the connection's file locks.
Result<FileState> inspect_database_file(const Path& path);

/// Turns on WAL, durable commits and foreign keys.
Result<> configure(LocalDb& db);

/// Reads every page before anything is written, so a wrong key or damage leaves the file as it is.
Result<LocalDb> open_checked(const Path& path, const DatabaseKey& key);

/// Writes an encrypted, checked copy into `backup_folder`.
Result<Path> back_up(LocalDb& db, const DatabaseKey& key, std::string_view occasion);

/// Backs a plain file up, and swaps an encrypted copy in once that has been checked. Until that one
/// rename the plain file is whole; after it no plain copy is left.
Result<> encrypt_plain_file(const Path& path, const DatabaseKey& key);

/// Removes what an interrupted encryption, backup or creation left beside the database.
void discard_unfinished_copies(const Path& path);

} // namespace ostrel
