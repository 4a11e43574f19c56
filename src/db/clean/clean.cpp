#include "db/clean/clean.h"

#include <utility>

#include "db/customers/kinds.h"

namespace ostrel {
namespace {

constexpr const char* kOwned = "owner_uid = ?";

constexpr std::pair<std::int64_t DataStats::*, std::string_view> kCounted[] = {
    {&DataStats::todos, "todo_items WHERE"},
    {&DataStats::todosManual, "todo_items WHERE is_manual AND"},
    {&DataStats::customers, "cust_customers WHERE"},
    {&DataStats::customersManual, "cust_customers WHERE is_manual AND"},
    {&DataStats::collect, "cache_clients WHERE"},
    {&DataStats::collect, "collect_history WHERE"},
    {&DataStats::cart, "cart_items WHERE"},
};

/// For a table whose rows can be locked and entered by hand.
std::string unprotected(const CleanOptions& options, bool with_manual) {
    if (options.all) {
        return kOwned;
    }
    return fmt::format("{} AND NOT locked{}", kOwned, with_manual ? "" : " AND NOT is_manual");
}

} // namespace

Result<DataStats> count_owner_rows(LocalDb& db, std::string_view owner) {
    DataStats stats;
    for (const auto& [count, source] : kCounted) {
        TRY_ASSIGN(const std::int32_t rows,
                   db.count(fmt::format("{} {}", source, kOwned), {owner}));
        stats.*count += rows;
    }
    return stats;
}

std::vector<RowSet> todo_rows(const CleanOptions& options) {
    return {{"todo_items", unprotected(options, options.todosManual)}};
}

std::vector<RowSet> customer_rows(const CleanOptions& options) {
    const std::string customers = unprotected(options, options.customersManual);
    const std::string theirs =
        fmt::format("customer_id IN (SELECT id FROM {} WHERE {})", kCustomer.table, customers);
    return {
        {kBeneficiary.table, theirs},
        {kPlan.table, theirs},
        {kPolicy.table, theirs},
        {kCustomer.table, customers},
    };
}

std::vector<RowSet> collected_rows(const CleanOptions& options) {
    std::vector<RowSet> rows = {{"cache_clients", kOwned}, {"collect_history", kOwned}};
    if (options.all) {
        rows.push_back({"results", kOwned});
    }
    return rows;
}

std::vector<RowSet> cart_rows(const CleanOptions& /*options*/) {
    return {{"cart_items", kOwned}};
}

Result<std::vector<std::int64_t>> find_rows(LocalDb& db, const RowSet& rows,
                                            std::string_view owner) {
    // In the table's own order, so that the deletion comes to each page once.
    return db.query_column<std::int64_t>(
        fmt::format("SELECT rowid FROM {} WHERE {} ORDER BY rowid", rows.table, rows.condition),
        {owner});
}

Result<> delete_rows(LocalDb& db, std::string_view table, std::span<const std::int64_t> row_ids) {
    TRY(db.execute(
        fmt::format("DELETE FROM {} WHERE rowid IN (SELECT value FROM json_each(?))", table),
        {fmt::format("[{}]", fmt::join(row_ids, ","))}));
    return {};
}

Result<> compact(LocalDb& db) {
    const Result<int> vacuumed = db.execute("VACUUM");
    TRY(db.execute(
        "PRAGMA wal_checkpoint(TRUNCATE)")); // all the more if there was no room for that
    TRY(vacuumed);
    return {};
}

} // namespace ostrel
