#include "db/customers/query.h"

#include "db/customers/kinds.h"
#include "db/owner.h"

namespace ostrel {
namespace {

CustRow read_cust_row(Row& source, const CustKind& kind) {
    CustRow row;
    source.read(row.id, row.ownerUid, row.customerId, row.policyId, row.updatedAt, row.pinned,
                row.locked, row.isManual);
    for (const CustField& field : kind.fields) {
        row.fields.emplace(field.key, source.next<std::string_view>());
    }
    return row;
}

Result<std::vector<CustRow>> query_cust_rows(LocalDb& db, std::string_view owner,
                                             const CustKind& kind,
                                             std::optional<std::int64_t> customer_id) {
    SqlValues values{owner};
    std::string filter;
    if (customer_id) {
        filter = fmt::format("AND {} = ?", kind.customer_column());
        values.emplace_back(*customer_id);
    }
    const auto sql = fmt::format(
        "SELECT id, owner_uid, {}, {}, updated_at, {}, {} FROM {} WHERE owner_uid = ? {} ORDER BY "
        "{}",
        kind.has_customer_id ? "customer_id" : "0", kind.has_policy_id ? "policy_id" : "0",
        kind.has_flags ? "pinned, locked, is_manual" : "0, 0, 0", join_names(kind.field_columns()),
        kind.table, filter, kind.has_flags ? "pinned DESC, id DESC" : "id");
    return db.query(sql, values, [&](Row& row) { return read_cust_row(row, kind); });
}

} // namespace

Result<std::vector<CustRow>> list_cust_rows(LocalDb& db, std::string_view kind_name,
                                            std::optional<std::int64_t> customer_id) {
    TRY_ASSIGN(const CustKind kind, parse_cust_kind(kind_name));
    return query_cust_rows(db, data_owner_uid(db), kind,
                           kind.has_customer_id ? customer_id : std::nullopt);
}

Result<CustDetail> load_cust_detail(LocalDb& db, std::int64_t customer_id) {
    const std::string owner = data_owner_uid(db);
    CustDetail detail;
    TRY_ASSIGN(std::vector<CustRow> customers, query_cust_rows(db, owner, kCustomer, customer_id));
    if (!customers.empty()) {
        detail.customer = std::move(customers.front());
        TRY_ASSIGN(detail.policies, query_cust_rows(db, owner, kPolicy, customer_id));
        TRY_ASSIGN(detail.plans, query_cust_rows(db, owner, kPlan, customer_id));
        TRY_ASSIGN(detail.beneficiaries, query_cust_rows(db, owner, kBeneficiary, customer_id));
    }
    return detail;
}

} // namespace ostrel
