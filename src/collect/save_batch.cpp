#include "collect/save_batch.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"

namespace ostrel {
namespace {

constexpr std::size_t kPreviewRows = 200;

} // namespace

std::string normalize_gender(std::string_view text) {
    const std::string lower = ascii_lower(trim(text));
    if (lower == "m" || lower == "male") {
        return "男";
    }
    if (lower == "f" || lower == "female") {
        return "女";
    }
    return std::string(trim(text));
}

std::vector<CollectTableRow> cache_items_to_table_rows(std::span<const CacheClientItem> items) {
    std::vector<CollectTableRow> rows;
    for (const CacheClientItem& item : items) {
        rows.push_back({
            .clientMainId = item.clientMainId,
            .name = item.clientName,
            .gender = normalize_gender(item.clientSex),
            .birthday = item.clientBirthDay,
            .age = item.clientAge,
            .phone = item.clientMobile,
            .income = item.annIncome,
            .premium = item.annPrem,
            .coverage = item.selfBseSum,
            .life = item.isBuyLife,
            .property = item.isBuyProperty,
            .pension = item.isBuyPension,
            .health = item.isBuyHealth,
            .appCustomer = item.isClientApp,
            .vipLevel = item.vipType,
            .clientType = item.clientType,
        });
    }
    return rows;
}

Result<> save_collected_batch(LocalDb& db, const std::vector<CacheClientItem>& items,
                              const std::string& batch_id, bool is_sample) {
    TRY(save_cache_batch(db, batch_id, items));
    CollectHistoryEntry entry{
        .title = is_sample ? "Mock采集缓存" : "API采集缓存",
        .capturedAt = now_ymd_hms(),
        .batchId = batch_id,
        .itemCount = count_cache_clients(db).value_or(static_cast<std::int32_t>(items.size())),
        .rows = cache_items_to_table_rows({items.data(), std::min(items.size(), kPreviewRows)}),
    };
    return append_collect_history(db, std::move(entry));
}

} // namespace ostrel
