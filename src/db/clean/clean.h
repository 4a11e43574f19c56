#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/local_db.h"
#include "json/record.h"

// Which of an owner's rows a cleaning removes, and their removal.
namespace ostrel {

struct CleanOptions {
    bool todos = false;
    /// With `todos`: also those entered by hand.
    bool todosManual = false;
    bool customers = false;
    bool customersManual = false;
    bool collect = false;
    bool cart = false;
    bool logs = false;
    /// Everything, locked rows included, whatever the others say.
    bool all = false;
    std::string confirmText;
};
JSON_RECORD(CleanOptions, JSON_FIELD(todos), JSON_FIELD(todosManual), JSON_FIELD(customers),
            JSON_FIELD(customersManual), JSON_FIELD(collect), JSON_FIELD(cart), JSON_FIELD(logs),
            JSON_FIELD(all), JSON_FIELD(confirmText))

struct DataStats {
    std::int64_t todos = 0;
    std::int64_t todosManual = 0;
    std::int64_t customers = 0;
    std::int64_t customersManual = 0;
    /// Cached customers and history entries.
    std::int64_t collect = 0;
    std::int64_t cart = 0;
};
JSON_RECORD(DataStats, JSON_FIELD(todos), JSON_FIELD(todosManual), JSON_FIELD(customers),
            JSON_FIELD(customersManual), JSON_FIELD(collect), JSON_FIELD(cart))

Result<DataStats> count_owner_rows(LocalDb& db, std::string_view owner);

/// Some of the rows of one table.
struct RowSet {
    std::string_view table;
    /// Takes the owner as its one parameter.
    std::string condition;
};

// What goes with each category, in the order in which it is to be deleted.
std::vector<RowSet> todo_rows(const CleanOptions& options);
std::vector<RowSet> customer_rows(const CleanOptions& options);
std::vector<RowSet> collected_rows(const CleanOptions& options);
std::vector<RowSet> cart_rows(const CleanOptions& options);

/// The row ids, which hold for as long as the caller keeps the store lock.
Result<std::vector<std::int64_t>> find_rows(LocalDb& db, const RowSet& rows,
                                            std::string_view owner);

/// Inside the caller's transaction.
Result<> delete_rows(LocalDb& db, std::string_view table, std::span<const std::int64_t> row_ids);

/// Gives the free pages back to the disk, and empties the log, which holds their old contents.
Result<> compact(LocalDb& db);

} // namespace ostrel
