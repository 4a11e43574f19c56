#pragma once

#include <cstdint>
#include <vector>

#include "db/cache.h"

// The made-up customers of the sample-data mode.
namespace ostrel {

const std::vector<CacheClientItem>& mock_clients();

/// Pages count from 1; one beyond the end is empty.
std::vector<CacheClientItem> mock_client_page(std::int32_t page_no, std::int32_t page_size);

} // namespace ostrel
