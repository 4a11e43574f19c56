#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "db/customers/records.h"
#include "db/sql/local_db.h"

namespace ostrel {

/// Inserts or updates one row of the data owner; a field that the row lacks becomes empty.
/// `isManual` and a policy's customer are set once, and a plan's or beneficiary's customer follows
/// its policy.
Result<CustRow> upsert_cust_row(LocalDb& db, std::string_view kind_name, CustRow row);

/// Deletes the rows with all that hangs under them, passing over locked customers. Gives the number
/// of rows of this kind that were deleted.
Result<std::int32_t> delete_cust_rows(LocalDb& db, std::string_view kind_name,
                                      const std::vector<std::int64_t>& ids);

} // namespace ostrel
