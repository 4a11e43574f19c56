#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/table.h"

namespace ostrel {

/// One of the four kinds of profile row. They share one query, one save and one delete.
struct CustKind {
    std::string_view name;
    std::string_view table;
    /// The keys of a row's `fields`, in order.
    std::span<const std::string_view> fields;
    bool has_customer_id = false;
    bool has_policy_id = false;
    /// The columns `pinned`, `locked` and `is_manual`.
    bool has_flags = false;

    /// The column that names a row's customer, who may be the row itself.
    std::string_view customer_column() const { return has_customer_id ? "customer_id" : "id"; }

    Names field_columns() const;
};

extern const CustKind kCustomer;
extern const CustKind kPolicy;
extern const CustKind kPlan;
extern const CustKind kBeneficiary;

Result<CustKind> parse_cust_kind(std::string_view name);

inline std::string field_column(std::string_view key) {
    return "f_" + std::string(key);
}

/// Parents before their children.
std::vector<TableSpec> cust_tables();

} // namespace ostrel
