#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/sql/table.h"

// The key-value table `kv_meta`.
namespace ostrel {

TableSpec settings_table();

Result<std::optional<std::string>> kv_get(LocalDb& db, std::string_view key);

/// The empty text for a key that is absent.
Result<std::string> kv_get_text(LocalDb& db, std::string_view key);

/// The empty text for a key that is absent or cannot be read.
std::string kv_get_or_empty(LocalDb& db, std::string_view key);

Result<> kv_set(LocalDb& db, std::string_view key, std::string_view value);

/// The sample-data mode, which is off after every start.
bool use_mock_enabled(LocalDb& db);
Result<> set_use_mock(LocalDb& db, bool enabled);

} // namespace ostrel
