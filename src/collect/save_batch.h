#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/cache.h"
#include "db/history.h"

namespace ostrel {

/// "男" or "女" for the portal's ways of writing them; any other text trimmed.
std::string normalize_gender(std::string_view text);

std::vector<CollectTableRow> cache_items_to_table_rows(std::span<const CacheClientItem> items);

/// Ends a collection: replaces the cached customers, then notes the batch in the history.
Result<> save_collected_batch(LocalDb& db, const std::vector<CacheClientItem>& items,
                              const std::string& batch_id, bool is_sample);

} // namespace ostrel
