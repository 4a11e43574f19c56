#include "db/customers/save.h"

#include "base/clock.h"
#include "db/customers/links.h"
#include "db/delete_each.h"
#include "db/owner.h"

namespace ostrel {
namespace {

/// Checks that the parent is the same owner's, and gives the row's customer.
Result<std::int64_t> checked_customer_id(LocalDb& db, const CustKind& kind, const CustRow& row) {
    const bool is_under_policy = kind.has_policy_id;
    TRY_ASSIGN(const auto customer_id,
               customer_id_of(db, row.ownerUid, is_under_policy ? kPolicy : kCustomer,
                              is_under_policy ? row.policyId : row.customerId));
    if (!customer_id) {
        return fail(is_under_policy ? "所属保单不存在" : "所属客户不存在");
    }
    return *customer_id;
}

struct Write {
    Names columns;
    SqlValues values;

    void set(std::string column, SqlValues::value_type value) {
        columns.push_back(std::move(column));
        values.push_back(value);
    }
};

Write columns_to_write(const CustKind& kind, const CustRow& row) {
    const bool is_new = row.id < 1;
    Write write;
    for (const CustField& field : kind.fields) {
        const auto value = row.fields.find(field.key);
        write.set(field_column(field.key),
                  value == row.fields.end() ? std::string_view() : value->second);
    }
    write.set("updated_at", row.updatedAt);
    if (is_new) {
        write.set("owner_uid", row.ownerUid);
    }
    if (kind.has_flags) {
        write.set("pinned", row.pinned);
        write.set("locked", row.locked);
    }
    if (kind.has_flags && is_new) {
        write.set("is_manual", row.isManual);
    }
    if (kind.has_policy_id) {
        write.set("policy_id", row.policyId);
    }
    if (kind.has_policy_id || (kind.has_customer_id && is_new)) {
        write.set("customer_id", row.customerId);
    }
    return write;
}

} // namespace

Result<CustRow> upsert_cust_row(LocalDb& db, std::string_view kind_name, CustRow row) {
    TRY_ASSIGN(const CustKind kind, parse_cust_kind(kind_name));
    row.ownerUid = data_owner_uid(db);
    row.updatedAt = now_ymd_hms();
    if (kind.has_customer_id) {
        TRY_ASSIGN(row.customerId, checked_customer_id(db, kind, row));
    }

    const Write write = columns_to_write(kind, row);
    if (row.id < 1) {
        TRY_ASSIGN(row.id, db.insert("INSERT INTO " + insert_target(kind.table, write.columns),
                                     write.values));
        return row;
    }
    const auto sql = fmt::format("UPDATE {} SET {} WHERE id = ? AND owner_uid = ?", kind.table,
                                 assignments(write.columns));
    TRY_ASSIGN(const int updated, db.execute(sql, concat(write.values, {row.id, row.ownerUid})));
    if (updated == 0) {
        return no_such_row();
    }
    return row;
}

Result<std::int32_t> delete_cust_rows(LocalDb& db, std::string_view kind_name,
                                      const std::vector<std::int64_t>& ids) {
    if (ids.empty()) {
        return 0;
    }
    TRY_ASSIGN(const CustKind kind, parse_cust_kind(kind_name));
    // The foreign keys take the children along, and a save keeps those with their parent's owner.
    const auto sql = fmt::format("DELETE FROM {} WHERE owner_uid = ? AND id = ? {}", kind.table,
                                 kind.has_flags ? "AND NOT locked" : "");
    return delete_each(db, sql, data_owner_uid(db), ids);
}

} // namespace ostrel
