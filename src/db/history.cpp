#include "db/history.h"

#include "db/owner.h"
#include "db/sql/columns.h"
#include "db/sql/transaction.h"
#include "json/read.h"
#include "json/write.h"

namespace ostrel {
namespace {

constexpr int kEntriesKept = 100;

const Columns<CollectHistoryEntry> kColumns = {
    {"title", &CollectHistoryEntry::title},
    {"captured_at", &CollectHistoryEntry::capturedAt},
    {"batch_id", &CollectHistoryEntry::batchId},
    {"item_count", &CollectHistoryEntry::itemCount},
};

CollectHistoryEntry read_entry(Row& row) {
    CollectHistoryEntry entry = kColumns.read(row);
    if (auto rows = json::read_text<std::vector<CollectTableRow>>(row.next<std::string_view>())) {
        entry.rows = std::move(*rows);
    }
    return entry;
}

} // namespace

TableSpec history_table() {
    return {
        .name = "collect_history",
        .columns = concat({{"id", kIdColumn}, {"owner_uid"}},
                          concat(kColumns.specs(), {{"rows_json", "TEXT NOT NULL DEFAULT '[]'"}})),
        .indexes = {{"idx_history_owner", "owner_uid"}},
    };
}

Result<> append_collect_history(LocalDb& db, CollectHistoryEntry entry) {
    TRY_ASSIGN(const std::string owner, require_signed_in_owner(db));
    if (entry.itemCount < 1) {
        entry.itemCount = static_cast<std::int32_t>(entry.rows.size());
    }
    const std::string rows_json = json::write(entry.rows);
    const Names names = kColumns.names({"rows_json", "owner_uid"});

    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY(db.execute("INSERT INTO " + insert_target("collect_history", names),
                   kColumns.values(entry, {rows_json, owner})));
    TRY(db.execute(
        "DELETE FROM collect_history WHERE id IN "
        "(SELECT id FROM collect_history WHERE owner_uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {owner, kEntriesKept}));
    return transaction.commit();
}

Result<std::vector<CollectHistoryEntry>> list_collect_history(LocalDb& db) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    const auto sql =
        fmt::format("SELECT {} FROM collect_history WHERE owner_uid = ? ORDER BY id DESC",
                    join_names(kColumns.names({"rows_json"})));
    return db.query(sql, {owner}, read_entry);
}

} // namespace ostrel
