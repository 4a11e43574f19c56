#include "db/customers/links.h"

#include "base/text.h"
#include "db/owner.h"

namespace ostrel {

std::string customer_id_query(const CustKind& kind) {
    return fmt::format("SELECT {} FROM {} WHERE id = ? AND owner_uid = ?", kind.customer_column(),
                       kind.table);
}

Result<std::optional<std::int64_t>> customer_id_of(LocalDb& db, std::string_view owner,
                                                   const CustKind& kind, std::int64_t id) {
    return db.query_value<std::int64_t>(customer_id_query(kind), {id, owner});
}

Result<std::optional<std::int64_t>> find_todo_customer_id(LocalDb& db, std::string_view data_type,
                                                          std::int64_t data_id) {
    if (data_id < 1) {
        return std::nullopt;
    }
    TRY_ASSIGN(const CustKind kind, parse_cust_kind(data_type));
    const std::string owner = data_owner_uid(db);
    TRY_ASSIGN(const auto customer_id, customer_id_of(db, owner, kind, data_id));
    if (!customer_id) {
        return std::nullopt;
    }
    return customer_id_of(db, owner, kCustomer, *customer_id);
}

std::optional<CustMatch> find_cust_by_field(LocalDb& db, std::string_view kind_name,
                                            std::string_view key, std::string_view value) {
    const Result<CustKind> kind = parse_cust_kind(kind_name);
    if (is_blank(value) || !kind || kind->index_of(key) == kind->fields.size()) {
        return std::nullopt;
    }
    const auto sql =
        fmt::format("SELECT id, {} FROM {} WHERE owner_uid = ? AND {} = ? ORDER BY id LIMIT 1",
                    kind->customer_column(), kind->table, field_column(key));
    const auto matches = db.query(sql, {data_owner_uid(db), trim(value)}, [](Row& row) {
        CustMatch match;
        row.read(match.id, match.customer_id);
        return match;
    });
    return matches && !matches->empty() ? std::optional(matches->front()) : std::nullopt;
}

} // namespace ostrel
