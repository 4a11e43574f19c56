#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "db/customers/records.h"
#include "db/sql/local_db.h"

namespace ostrel {

/// The data owner's rows of one kind: customers pinned first and then newest first, the others
/// oldest first and, when `customer_id` is given, of that customer only.
Result<std::vector<CustRow>> list_cust_rows(LocalDb& db, std::string_view kind_name,
                                            std::optional<std::int64_t> customer_id);

/// Empty when the data owner has no such customer.
Result<CustDetail> load_cust_detail(LocalDb& db, std::int64_t customer_id);

} // namespace ostrel
