#include "import/save.h"

#include <map>
#include <optional>

#include "base/clock.h"
#include "db/customers/links.h"
#include "db/owner.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

using Keys = std::vector<std::string_view>;
using Outcomes = std::vector<Result<ImportSaveOutcome>>;

/// The fields that tell whether a row is stored already under its parent.
Result<Keys> key_fields(const ImportFields& fields) {
    const auto has = [&](std::string_view key) { return !fields[key].empty(); };
    const auto keys_if = [&](std::string_view required, Keys keys, const char* failure) {
        return has(required) ? Result<Keys>(std::move(keys)) : fail(failure);
    };
    if (fields.kind == &kCustomer) {
        return keys_if("name",
                       has("idNo")       ? Keys{"idNo"}
                       : has("clientNo") ? Keys{"clientNo"}
                       : has("phone")    ? Keys{"name", "phone"}
                                         : Keys{"name"},
                       "姓名为空");
    }
    if (fields.kind == &kPolicy) {
        return keys_if("polNo", {"polNo"}, "保单号为空");
    }
    if (fields.kind == &kPlan) {
        return has("planCode")
                   ? Keys{"planCode"}
                   : keys_if("planName", {"planName", "planType"}, "险种名称与险种代码均为空");
    }
    return keys_if("benefName", {"benefName", "benType", "benefSeq"}, "受益人姓名为空");
}

/// Prepares each of its statements once, when a row first needs it.
class Batch {
public:
    Batch(LocalDb& db, const CustKind& kind) : db_(db), kind_(kind) {}

    Result<ImportSaveOutcome> upsert_import_row(const ImportSaveRow& row) {
        TRY_ASSIGN(const std::int64_t customer_id, customer_of_parent(row.parent_id));
        TRY_ASSIGN(const Keys keys, key_fields(row.fields));
        TRY_ASSIGN(const std::optional<std::int64_t> stored, find(row, keys));
        TRY_ASSIGN(const std::int64_t id, stored ? update(row, *stored) : insert(row, customer_id));
        return ImportSaveOutcome{id, kind_.has_customer_id ? customer_id : id, !stored};
    }

private:
    using Prepared = std::optional<Statement>;

    template <class Sql>
    Result<Statement*> prepared(Prepared& statement, const Sql& sql) {
        if (!statement) {
            TRY_ASSIGN(statement, db_.prepare(sql()));
        }
        return &*statement;
    }

    template <class Sql>
    Result<std::optional<std::int64_t>> select_id(Prepared& statement, const Sql& sql,
                                                  const SqlValues& values) {
        TRY_ASSIGN(Statement* const select, prepared(statement, sql));
        std::optional<std::int64_t> id;
        TRY(select->for_each_row(values, [&](Row& row) { id = row.next<std::int64_t>(); }));
        return id;
    }

    /// The parent may have been deleted since it was found, or the agent may have changed.
    Result<std::int64_t> customer_of_parent(std::int64_t parent_id) {
        if (!kind_.has_customer_id) {
            return 0;
        }
        const auto sql = [&] {
            return customer_id_query(kind_.has_policy_id ? kPolicy : kCustomer);
        };
        TRY_ASSIGN(const auto id, select_id(parent_, sql, {parent_id, owner_}));
        if (!id) {
            return fail(kind_.has_policy_id ? "所属保单不存在" : "所属人员不存在");
        }
        return *id;
    }

    Result<std::optional<std::int64_t>> find(const ImportSaveRow& row, const Keys& keys) {
        const auto sql = [&] {
            return fmt::format(
                "SELECT id FROM {} WHERE owner_uid = ? AND f_{} = ? {} ORDER BY id LIMIT 1",
                kind_.table, fmt::join(keys, " = ? AND f_"),
                kind_.has_policy_id     ? "AND policy_id = ?"
                : kind_.has_customer_id ? "AND customer_id = ?"
                                        : "");
        };
        SqlValues values{owner_};
        for (const std::string_view key : keys) {
            values.emplace_back(row.fields[key]);
        }
        if (kind_.has_customer_id) {
            values.emplace_back(row.parent_id);
        }
        return select_id(finds_[keys], sql, values);
    }

    Result<std::int64_t> update(const ImportSaveRow& row, std::int64_t id) {
        const auto sql = [&] {
            Names changes = kind_.field_columns();
            for (std::string& column : changes) {
                column = fmt::format("{0} = coalesce(nullif(?, ''), {0})", column);
            }
            return fmt::format("UPDATE {} SET {}, updated_at = ? WHERE id = ? AND owner_uid = ?",
                               kind_.table, join_names(changes));
        };
        TRY_ASSIGN(Statement* const statement, prepared(update_, sql));
        TRY(statement->execute(values_of(row, {now_, id, owner_})));
        return id;
    }

    Result<std::int64_t> insert(const ImportSaveRow& row, std::int64_t customer_id) {
        const auto sql = [&] {
            const Names last = kind_.has_policy_id     ? Names{"customer_id", "policy_id"}
                               : kind_.has_customer_id ? Names{"customer_id"}
                                                       : Names{"is_manual"};
            const Names columns = concat(kind_.field_columns(), {"updated_at", "owner_uid"});
            return "INSERT INTO " + insert_target(kind_.table, concat(columns, last));
        };
        const SqlValues last = kind_.has_policy_id     ? SqlValues{customer_id, row.parent_id}
                               : kind_.has_customer_id ? SqlValues{customer_id}
                                                       : SqlValues{false};
        TRY_ASSIGN(Statement* const statement, prepared(insert_, sql));
        return statement->insert(values_of(row, concat({now_, owner_}, last)));
    }

    /// The row's values, then `more`.
    static SqlValues values_of(const ImportSaveRow& row, const SqlValues& more) {
        return concat(SqlValues(row.fields.values.begin(), row.fields.values.end()), more);
    }

    LocalDb& db_;
    const CustKind& kind_;
    const std::string owner_ = data_owner_uid(db_);
    const std::string now_ = now_ymd_hms();
    Prepared parent_;
    std::map<Keys, Prepared> finds_;
    Prepared update_;
    Prepared insert_;
};

Result<Outcomes> save_batch(LocalDb& db, const CustKind& kind,
                            const std::vector<ImportSaveRow>& rows) {
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    Batch batch(db, kind);
    Outcomes outcomes;
    for (const ImportSaveRow& row : rows) {
        outcomes.push_back(batch.upsert_import_row(row));
        // The rows before this one are gone, and each one after it would be committed by itself.
        if (!outcomes.back() && !transaction.is_open()) {
            return fail(outcomes.back().error());
        }
    }
    TRY(transaction.commit());
    return outcomes;
}

} // namespace

Outcomes save_import_rows(LocalDb& db, const CustKind& kind,
                          const std::vector<ImportSaveRow>& rows) {
    Result<Outcomes> outcomes = save_batch(db, kind, rows);
    return outcomes ? std::move(*outcomes) : Outcomes(rows.size(), fail(outcomes.error()));
}

} // namespace ostrel
