#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "db/customers/kinds.h"

namespace ostrel {

/// Selects the customer of the row with a given id and owner.
std::string customer_id_query(const CustKind& kind);

/// The customer that one of the owner's rows belongs to; none when there is no such row.
Result<std::optional<std::int64_t>> customer_id_of(LocalDb& db, std::string_view owner,
                                                   const CustKind& kind, std::int64_t id);

/// The customer behind a to-do's link; none when the link points at nothing.
Result<std::optional<std::int64_t>> find_todo_customer_id(LocalDb& db, std::string_view data_type,
                                                          std::int64_t data_id);

struct CustMatch {
    std::int64_t id = 0;
    std::int64_t customer_id = 0;

    bool operator==(const CustMatch&) const = default;
};

/// The data owner's oldest row whose field equals the trimmed value. A failure counts as no match.
std::optional<CustMatch> find_cust_by_field(LocalDb& db, std::string_view kind_name,
                                            std::string_view key, std::string_view value);

} // namespace ostrel
