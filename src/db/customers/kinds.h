#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/table.h"

namespace ostrel {

inline constexpr std::string_view kEducationDict = "cache_filter_edu";
inline constexpr std::string_view kPolicyStatusDict = "cache_filter_pol_status";

struct CustField {
    /// In a row's `fields`.
    std::string_view key;
    /// Heads the field's column in a workbook.
    std::string_view label;
    /// The dictionary whose codes the field holds; empty for free text.
    std::string_view dict_type;
};

/// One of the four kinds of profile row. They share one query, one save and one delete.
struct CustKind {
    std::string_view name;
    std::string_view table;
    std::span<const CustField> fields;
    bool has_customer_id = false;
    bool has_policy_id = false;
    /// The columns `pinned`, `locked` and `is_manual`.
    bool has_flags = false;

    /// The column that names a row's customer, who may be the row itself.
    std::string_view customer_column() const { return has_customer_id ? "customer_id" : "id"; }

    Names field_columns() const;

    /// The field's place in `fields`, or their number when there is no such key.
    std::size_t index_of(std::string_view key) const;
};

extern const CustKind kCustomer;
extern const CustKind kPolicy;
extern const CustKind kPlan;
extern const CustKind kBeneficiary;

/// Parents before their children.
std::array<CustKind, 4> all_cust_kinds();

Result<CustKind> parse_cust_kind(std::string_view name);

inline std::string field_column(std::string_view key) {
    return "f_" + std::string(key);
}

/// Parents before their children.
std::vector<TableSpec> cust_tables();

} // namespace ostrel
