#pragma once

#include <optional>
#include <string_view>

#include "db/sql/local_db.h"

namespace ostrel {

/// Rewrites the labels in dictionary-backed profile fields, of every owner, as their codes: for one
/// dictionary type, or for all.
Result<> normalize_cust_dict_labels(LocalDb& db,
                                    std::optional<std::string_view> dict_type = std::nullopt);

} // namespace ostrel
