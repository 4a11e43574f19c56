#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/sql/table.h"
#include "json/record.h"

namespace ostrel {

/// One customer in the preview of a collection.
struct CollectTableRow {
    bool checked = false;
    std::string clientMainId;
    std::string name;
    std::string gender;
    std::string birthday;
    std::string age;
    std::string phone;
    std::string income;
    std::string effectiveDate;
    std::string premium;
    std::string coverage;
    std::string life;
    std::string property;
    std::string pension;
    std::string health;
    std::string appCustomer;
    std::string vipLevel;
    std::string clientType;
};
JSON_RECORD(CollectTableRow, JSON_FIELD(checked), JSON_FIELD(clientMainId).required(),
            JSON_FIELD(name), JSON_FIELD(gender), JSON_FIELD(birthday), JSON_FIELD(age),
            JSON_FIELD(phone), JSON_FIELD(income), JSON_FIELD(effectiveDate), JSON_FIELD(premium),
            JSON_FIELD(coverage), JSON_FIELD(life), JSON_FIELD(property), JSON_FIELD(pension),
            JSON_FIELD(health), JSON_FIELD(appCustomer), JSON_FIELD(vipLevel),
            JSON_FIELD(clientType))

struct CollectHistoryEntry {
    std::string title;
    std::string capturedAt;
    std::string batchId;
    /// The customers of the batch, of whom `rows` may hold only the first.
    std::int32_t itemCount = 0;
    std::vector<CollectTableRow> rows;
};
JSON_RECORD(CollectHistoryEntry, JSON_FIELD(title).required(), JSON_FIELD(capturedAt).required(),
            JSON_FIELD(batchId).required(), JSON_FIELD(itemCount), JSON_FIELD(rows))

TableSpec history_table();

/// Keeps the signed-in agent's newest 100 entries. An `itemCount` below 1 becomes the number of
/// rows.
Result<> append_collect_history(LocalDb& db, CollectHistoryEntry entry);

/// Newest first. An entry whose stored rows cannot be read is listed without them.
Result<std::vector<CollectHistoryEntry>> list_collect_history(LocalDb& db);

} // namespace ostrel
