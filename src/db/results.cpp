#include "db/results.h"

#include "db/owner.h"
#include "db/sql/columns.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

/// The long answers come last, so that the other columns are read without passing over them.
const Columns<DetailResult> kColumns = {
    {"client_main_id", &DetailResult::clientMainId},
    {"client_name", &DetailResult::clientName},
    {"order_id", &DetailResult::orderId},
    {"fetch_status", &DetailResult::fetchStatus},
    {"fetch_error", &DetailResult::fetchError},
    {"fetched_at", &DetailResult::fetchedAt},
    {"detail_json", &DetailResult::detailJson},
    {"pol_json", &DetailResult::polJson},
};

} // namespace

TableSpec results_table() {
    return {
        .name = "results",
        .columns = concat({{"owner_uid"}}, kColumns.specs()),
        .key = {"owner_uid", "client_main_id"},
        .indexes = {{"idx_results_order", "owner_uid, fetched_at DESC"}},
    };
}

Result<> save_detail_results(LocalDb& db, const std::vector<DetailResult>& results) {
    const std::string owner = data_owner_uid(db);
    const Names names = kColumns.names({"owner_uid"});
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY_ASSIGN(Statement replace, db.prepare("REPLACE INTO " + insert_target("results", names)));
    for (const DetailResult& result : results) {
        if (!result.clientMainId.empty()) {
            TRY(replace.execute(kColumns.values(result, {owner})));
        }
    }
    return transaction.commit();
}

Result<std::vector<DetailResult>> list_detail_results(LocalDb& db,
                                                      std::optional<std::string_view> order_id) {
    const auto sql = fmt::format(
        "SELECT {} FROM results WHERE owner_uid = ? AND (? OR order_id = ?) "
        "ORDER BY fetched_at DESC, rowid",
        join_names(kColumns.names()));
    return db.query(sql, {data_owner_uid(db), !order_id, order_id.value_or("")},
                    [](Row& row) { return kColumns.read(row); });
}

} // namespace ostrel
