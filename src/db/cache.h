#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/table.h"
#include "json/record.h"

namespace ostrel {

/// One customer of the portal's list. Ages, dates, amounts and flags stay the portal's texts.
struct CacheClientItem {
    /// The store's row number; ignored when saving.
    std::int64_t id = 0;
    std::string clientMainId;
    std::string clientName;
    std::string clientSex;
    std::string clientAge;
    std::string clientBirthDay;
    std::string vipType;
    std::string valueLabel;
    std::string clientType;
    std::string currentCliStage;
    std::string mariSts;
    std::string clientMobile;
    std::string isBuyLife;
    std::string isBuyProperty;
    std::string isBuyPension;
    std::string isBuyHealth;
    std::string isClientApp;
    std::string annIncome;
    std::string annPrem;
    std::string selfBseSum;
    /// Saved, but never listed.
    std::string payloadJson;
};
JSON_RECORD(CacheClientItem, JSON_FIELD(id), JSON_FIELD(clientMainId).required(),
            JSON_FIELD(clientName), JSON_FIELD(clientSex), JSON_FIELD(clientAge),
            JSON_FIELD(clientBirthDay), JSON_FIELD(vipType), JSON_FIELD(valueLabel),
            JSON_FIELD(clientType), JSON_FIELD(currentCliStage), JSON_FIELD(mariSts),
            JSON_FIELD(clientMobile), JSON_FIELD(isBuyLife), JSON_FIELD(isBuyProperty),
            JSON_FIELD(isBuyPension), JSON_FIELD(isBuyHealth), JSON_FIELD(isClientApp),
            JSON_FIELD(annIncome), JSON_FIELD(annPrem), JSON_FIELD(selfBseSum),
            JSON_FIELD(payloadJson).omitted_when_empty())

struct CacheBatchSave {
    std::string batchId;
    std::vector<CacheClientItem> items;
};
JSON_RECORD(CacheBatchSave, JSON_FIELD(batchId).required(), JSON_FIELD(items).required())

TableSpec cache_table();

/// Replaces the signed-in agent's cached customers, all or nothing. One without an identity is left
/// out; one given twice keeps its first place and its last values.
Result<> save_cache_batch(LocalDb& db, std::string_view batch_id,
                          const std::vector<CacheClientItem>& items);

/// In the order in which they were saved.
Result<std::vector<CacheClientItem>> list_cache_clients(LocalDb& db);

Result<std::int32_t> count_cache_clients(LocalDb& db);
Result<> clear_cache_clients(LocalDb& db);

} // namespace ostrel
