#pragma once

#include <string>

#include "base/file.h"
#include "base/result.h"

namespace ostrel {

/// A raw key in SQLCipher's notation. It skips the slow derivation that a password would need.
struct DatabaseKey {
    std::string literal;
};

/// Derives the key from the random bytes in the key file.
Result<DatabaseKey> load_key(const Path& key_file);

/// Writes a key file unless there is one: the backups may still need it.
Result<> ensure_key_file(const Path& key_file);

} // namespace ostrel
