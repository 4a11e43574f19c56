#include "db/results.h"

#include <algorithm>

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

// A stamp counts whole seconds, so the order of a list comes from these two: the save that stored
// a row, numbered upwards, and the row's place in that save, which is the order of its fetches.
const Names kOrderNames = {"fetch_run", "fetch_order"};

std::vector<ColumnSpec> column_specs() {
    std::vector<ColumnSpec> specs = concat({{"owner_uid"}}, kColumns.specs());
    const auto answers = std::ranges::find(specs, "detail_json", &ColumnSpec::name);
    specs.insert(answers, {{kOrderNames[0], kIntegerColumn}, {kOrderNames[1], kIntegerColumn}});
    return specs;
}

} // namespace

TableSpec results_table() {
    return {
        .name = "results",
        .columns = column_specs(),
        .key = {"owner_uid", "client_main_id"},
        .indexes = {{"idx_results_run", "owner_uid, fetch_run DESC, fetch_order"}},
        .dropped_indexes = {"idx_results_order"},
    };
}

Result<> save_detail_results(LocalDb& db, const std::vector<DetailResult>& results) {
    const std::string owner = data_owner_uid(db);
    const Names names = kColumns.names(concat({"owner_uid"}, kOrderNames));
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY_ASSIGN(const std::optional<std::int64_t> run,
               db.query_value<std::int64_t>("SELECT coalesce(max(fetch_run), 0) + 1 FROM results"));
    TRY_ASSIGN(Statement replace, db.prepare("REPLACE INTO " + insert_target("results", names)));
    for (std::int64_t place = 0; const DetailResult& result : results) {
        if (!result.clientMainId.empty()) {
            TRY(replace.execute(kColumns.values(result, {owner, run.value_or(1), place})));
        }
        ++place;
    }
    return transaction.commit();
}

Result<std::vector<DetailResult>> list_detail_results(LocalDb& db,
                                                      std::optional<std::string_view> order_id) {
    const auto sql = fmt::format(
        "SELECT {} FROM results WHERE owner_uid = ? AND (? OR order_id = ?) "
        "ORDER BY fetch_run DESC, fetch_order",
        join_names(kColumns.names()));
    return db.query(sql, {data_owner_uid(db), !order_id, order_id.value_or("")},
                    [](Row& row) { return kColumns.read(row); });
}

Result<> number_earlier_saves(LocalDb& db) {
    TRY_ASSIGN(
        const std::optional<std::int64_t> unnumbered,
        db.query_value<std::int64_t>("SELECT EXISTS (SELECT 1 FROM results WHERE fetch_run = 0)"));
    if (unnumbered.value_or(0) == 0) {
        return {};
    }
    TRY_ASSIGN(const std::optional<std::int64_t> last_run,
               db.query_value<std::int64_t>("SELECT coalesce(max(fetch_run), 0) FROM results"));
    // Rows saved before saves were numbered: those of one run share its name, and were saved in
    // the order of their stamps, and within one second in the order of their row ids.
    TRY(db.execute(R"(
        WITH unnumbered AS (
            SELECT rowid AS id, max(fetched_at) OVER run AS last_at, max(rowid) OVER run AS last_id,
                row_number() OVER (run ORDER BY fetched_at, rowid) AS place
            FROM results WHERE fetch_run = 0
            WINDOW run AS (PARTITION BY owner_uid, order_id)),
        numbered AS (
            SELECT id, place, dense_rank() OVER (ORDER BY last_at, last_id) AS run FROM unnumbered)
        UPDATE results SET fetch_run = ? + numbered.run, fetch_order = numbered.place
        FROM numbered WHERE results.rowid = numbered.id)",
                   {last_run.value_or(0)}));
    return {};
}

} // namespace ostrel
