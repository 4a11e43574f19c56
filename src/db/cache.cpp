#include "db/cache.h"

#include <unordered_map>

#include "base/text.h"
#include "db/owner.h"
#include "db/settings.h"
#include "db/sql/columns.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

constexpr std::string_view kCacheBatchId = "cache_batch_id";

const Columns<CacheClientItem> kColumns = {
    {"client_main_id", &CacheClientItem::clientMainId},
    {"client_name", &CacheClientItem::clientName},
    {"client_sex", &CacheClientItem::clientSex},
    {"client_age", &CacheClientItem::clientAge},
    {"client_birth_day", &CacheClientItem::clientBirthDay},
    {"vip_type", &CacheClientItem::vipType},
    {"value_label", &CacheClientItem::valueLabel},
    {"client_type", &CacheClientItem::clientType},
    {"current_cli_stage", &CacheClientItem::currentCliStage},
    {"mari_sts", &CacheClientItem::mariSts},
    {"client_mobile", &CacheClientItem::clientMobile},
    {"is_buy_life", &CacheClientItem::isBuyLife},
    {"is_buy_property", &CacheClientItem::isBuyProperty},
    {"is_buy_pension", &CacheClientItem::isBuyPension},
    {"is_buy_health", &CacheClientItem::isBuyHealth},
    {"is_client_app", &CacheClientItem::isClientApp},
    {"ann_income", &CacheClientItem::annIncome},
    {"ann_prem", &CacheClientItem::annPrem},
    {"self_bse_sum", &CacheClientItem::selfBseSum},
};

std::vector<const CacheClientItem*> one_per_customer(const std::vector<CacheClientItem>& items) {
    std::vector<const CacheClientItem*> kept;
    std::unordered_map<std::string_view, std::size_t> places(items.size());
    for (const CacheClientItem& item : items) {
        if (const std::string_view identity = trim(item.clientMainId); !identity.empty()) {
            const auto [place, is_new] = places.try_emplace(identity, kept.size());
            (is_new ? kept.emplace_back() : kept[place->second]) = &item;
        }
    }
    return kept;
}

Result<> replace_cache(LocalDb& db, std::string_view owner, std::string_view batch_id,
                       const std::vector<CacheClientItem>& items) {
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY(db.execute("DELETE FROM cache_clients WHERE owner_uid = ?", {owner}));
    const Names names = kColumns.names({"payload_json", "owner_uid"});
    TRY_ASSIGN(Statement insert,
               db.prepare("INSERT INTO " + insert_target("cache_clients", names)));
    for (const CacheClientItem* const item : one_per_customer(items)) {
        TRY(insert.execute(kColumns.values(*item, {item->payloadJson, owner})));
    }
    TRY(kv_set(db, kCacheBatchId, batch_id));
    return transaction.commit();
}

} // namespace

TableSpec cache_table() {
    return {
        .name = "cache_clients",
        .columns = concat({{"id", kIdColumn}, {"owner_uid"}, {"payload_json"}}, kColumns.specs()),
        .indexes = {{"idx_cache_owner_client", "owner_uid, client_main_id"}},
    };
}

Result<> save_cache_batch(LocalDb& db, std::string_view batch_id,
                          const std::vector<CacheClientItem>& items) {
    TRY_ASSIGN(const std::string owner, require_signed_in_owner(db));
    return replace_cache(db, owner, batch_id, items);
}

Result<std::vector<CacheClientItem>> list_cache_clients(LocalDb& db) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    TRY_ASSIGN(const std::int32_t count, count_cache_clients(db));
    std::vector<CacheClientItem> items;
    items.reserve(static_cast<std::size_t>(count));

    // The table is in this order already; going through the index would mean sorting every row.
    const auto sql =
        fmt::format("SELECT {} FROM cache_clients NOT INDEXED WHERE owner_uid = ? ORDER BY id",
                    join_names(kColumns.names({"id"})));
    TRY_ASSIGN(Statement select, db.prepare(sql));
    TRY(select.for_each_row(
        {owner}, [&](Row& row) { row.read(items.emplace_back(kColumns.read(row)).id); }));
    return items;
}

Result<std::int32_t> count_cache_clients(LocalDb& db) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    return db.count("cache_clients WHERE owner_uid = ?", {owner});
}

Result<> clear_cache_clients(LocalDb& db) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    return replace_cache(db, owner, "", {});
}

} // namespace ostrel
