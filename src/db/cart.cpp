#include "db/cart.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "base/clock.h"
#include "base/text.h"
#include "db/cache.h"
#include "db/delete_each.h"
#include "db/owner.h"
#include "db/sql/columns.h"
#include "db/sql/transaction.h"
#include "json/write.h"

namespace ostrel {
namespace {

const Columns<CartItem> kColumns = {
    {"client_main_id", &CartItem::clientMainId},
    {"added_at", &CartItem::addedAt},
    {"client_name", &CartItem::clientName},
    {"client_sex", &CartItem::clientSex},
    {"birthday", &CartItem::birthday},
    {"age", &CartItem::age},
    {"phone", &CartItem::phone},
    {"income", &CartItem::income},
    {"effective_date", &CartItem::effectiveDate},
    {"premium", &CartItem::premium},
    {"coverage", &CartItem::coverage},
    {"life", &CartItem::life},
    {"property", &CartItem::property},
    {"pension", &CartItem::pension},
    {"health", &CartItem::health},
    {"app_customer", &CartItem::appCustomer},
    {"vip_level", &CartItem::vipLevel},
    {"value_label", &CartItem::valueLabel},
    {"client_type", &CartItem::clientType},
    {"current_cli_stage", &CartItem::currentCliStage},
    {"mari_sts", &CartItem::mariSts},
};

/// Each column of the cart with the column of the cache that it is copied from.
constexpr std::pair<const char*, const char*> kCopiedColumns[] = {
    {"client_main_id", "client_main_id"},
    {"client_name", "client_name"},
    {"client_sex", "client_sex"},
    {"birthday", "client_birth_day"},
    {"age", "client_age"},
    {"phone", "client_mobile"},
    {"income", "ann_income"},
    {"premium", "ann_prem"},
    {"coverage", "self_bse_sum"},
    {"life", "is_buy_life"},
    {"property", "is_buy_property"},
    {"pension", "is_buy_pension"},
    {"health", "is_buy_health"},
    {"app_customer", "is_client_app"},
    {"vip_level", "vip_type"},
    {"value_label", "value_label"},
    {"client_type", "client_type"},
    {"current_cli_stage", "current_cli_stage"},
    {"mari_sts", "mari_sts"},
};

constexpr std::string_view kOwnersCart =
    "cart_items WHERE owner_uid = ? ORDER BY added_at DESC, client_main_id";
constexpr std::int64_t kNoLimit = -1;

/// Takes the owner as ?1 and the time as ?2.
std::string copy_from_cache(std::string_view condition) {
    Names targets{"owner_uid", "added_at"};
    Names sources{"?1", "?2"};
    for (const auto& [target, source] : kCopiedColumns) {
        targets.emplace_back(target);
        sources.emplace_back(source);
    }
    return fmt::format(
        "REPLACE INTO cart_items ({}) SELECT {} FROM cache_clients WHERE owner_uid = ?1 AND {}",
        join_names(targets), join_names(sources), condition);
}

/// Writes the rows of one add and gives how many it wrote, new or over a row that was there.
using WriteRows = std::function<Result<int>(std::string_view owner, std::string_view now)>;

/// The frame of every add: the owner, the transaction and the counts. Only what was written can
/// have been in the cart already, so an id that names no customer counts as neither.
Result<CartAddResult> add_rows(LocalDb& db, std::size_t requested, std::size_t accepted,
                               const WriteRows& write) {
    TRY_ASSIGN(const std::string owner, require_signed_in_owner(db));
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY_ASSIGN(const std::int32_t before, count_cart_items(db));
    TRY_ASSIGN(const int written, write(owner, now_ymd_hms()));

    CartAddResult result{static_cast<std::int32_t>(requested), static_cast<std::int32_t>(accepted)};
    TRY_ASSIGN(result.total, count_cart_items(db));
    result.added = result.total - before;
    result.updated = std::max(written - result.added, 0);
    TRY(transaction.commit());
    return result;
}

/// Ids trimmed, without repeats, and without those that cannot name a row.
struct Selection {
    std::vector<std::int64_t> row_numbers;
    std::vector<std::string_view> identities;
};

Selection selection_of(const std::vector<std::string>& ids) {
    Selection selection;
    std::unordered_set<std::string_view> seen(ids.size());
    for (const std::string& untrimmed : ids) {
        const std::string_view id = trim(untrimmed);
        if (id.empty() || !seen.insert(id).second) {
            continue;
        }
        if (!is_digits(id)) {
            selection.identities.push_back(id);
        } else if (const auto number = parse_number<std::int64_t>(id)) {
            selection.row_numbers.push_back(*number);
        }
    }
    return selection;
}

Result<std::vector<CartItem>> read_items(LocalDb& db, std::int64_t offset, std::int64_t limit) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    const auto sql = fmt::format("SELECT {} FROM {} LIMIT ? OFFSET ?", join_names(kColumns.names()),
                                 kOwnersCart);
    return db.query(sql, {owner, limit, offset}, [](Row& row) { return kColumns.read(row); });
}

} // namespace

TableSpec cart_table() {
    return {
        .name = "cart_items",
        .columns = concat({{"owner_uid"}}, kColumns.specs()),
        .key = {"owner_uid", "client_main_id"},
        .indexes = {{"idx_cart_order", "owner_uid, added_at DESC, client_main_id"}},
    };
}

Result<CartAddResult> add_to_cart(LocalDb& db, std::vector<CartItem> items) {
    const std::size_t requested = items.size();
    std::erase_if(items, [](const CartItem& item) { return item.clientMainId.empty(); });
    const auto write = [&](std::string_view owner, std::string_view now) -> Result<int> {
        const Names names = kColumns.names({"owner_uid"});
        TRY_ASSIGN(Statement replace,
                   db.prepare("REPLACE INTO " + insert_target("cart_items", names)));
        for (CartItem& item : items) {
            if (item.addedAt.empty()) {
                item.addedAt = now;
            }
            TRY(replace.execute(kColumns.values(item, {owner})));
        }
        return static_cast<int>(items.size());
    };
    return add_rows(db, requested, items.size(), write);
}

Result<CartAddResult> add_cache_ids_to_cart(LocalDb& db, const std::vector<std::string>& ids) {
    const Selection selection = selection_of(ids);
    // Each list is bound as one JSON array, so one statement serves any number of ids.
    const auto write = [&](std::string_view owner, std::string_view now) -> Result<int> {
        TRY_ASSIGN(const int by_number,
                   db.execute(copy_from_cache("id IN (SELECT value FROM json_each(?3))"),
                              {owner, now, json::write(selection.row_numbers)}));
        TRY_ASSIGN(
            const int by_identity,
            db.execute(copy_from_cache("client_main_id IN (SELECT value FROM json_each(?3))"),
                       {owner, now, json::write(selection.identities)}));
        return by_number + by_identity;
    };
    const std::size_t count = selection.row_numbers.size() + selection.identities.size();
    return add_rows(db, count, count, write);
}

Result<CartAddResult> add_all_cache_to_cart(LocalDb& db) {
    TRY_ASSIGN(const std::int32_t cached, count_cache_clients(db));
    const auto write = [&](std::string_view owner, std::string_view now) -> Result<int> {
        return db.execute(copy_from_cache("client_main_id <> ''"), {owner, now});
    };
    return add_rows(db, static_cast<std::size_t>(cached), static_cast<std::size_t>(cached), write);
}

Result<std::vector<CartItem>> list_cart_items(LocalDb& db) {
    return read_items(db, 0, kNoLimit);
}

Result<CartPage> list_cart_page(LocalDb& db, std::int64_t offset, std::int64_t limit) {
    CartPage page;
    TRY_ASSIGN(page.total, count_cart_items(db));
    if (limit > 0) {
        TRY_ASSIGN(page.items, read_items(db, std::max<std::int64_t>(offset, 0), limit));
    }
    return page;
}

Result<std::vector<std::string>> list_cart_ids(LocalDb& db) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    return db.query_column<std::string>(fmt::format("SELECT client_main_id FROM {}", kOwnersCart),
                                        {owner});
}

Result<std::int32_t> count_cart_items(LocalDb& db) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    return db.count("cart_items WHERE owner_uid = ?", {owner});
}

Result<> remove_from_cart(LocalDb& db, const std::string& client_main_id) {
    TRY(remove_from_cart_many(db, {client_main_id}));
    return {};
}

Result<std::int32_t> remove_from_cart_many(LocalDb& db, const std::vector<std::string>& ids) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    return delete_each(db, "DELETE FROM cart_items WHERE owner_uid = ? AND client_main_id = ?",
                       owner, ids);
}

Result<> clear_cart(LocalDb& db) {
    TRY_ASSIGN(const std::string owner, signed_in_owner_uid(db));
    TRY(db.execute("DELETE FROM cart_items WHERE owner_uid = ?", {owner}));
    return {};
}

} // namespace ostrel
