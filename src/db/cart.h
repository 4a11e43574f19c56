#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql/table.h"
#include "json/record.h"

namespace ostrel {

/// One customer picked for the export.
struct CartItem {
    std::string clientMainId;
    std::string addedAt;
    std::string clientName;
    std::string clientSex;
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
    std::string valueLabel;
    std::string clientType;
    std::string currentCliStage;
    std::string mariSts;
};
JSON_RECORD(CartItem, JSON_FIELD(clientMainId).required(), JSON_FIELD(addedAt),
            JSON_FIELD(clientName), JSON_FIELD(clientSex), JSON_FIELD(birthday), JSON_FIELD(age),
            JSON_FIELD(phone), JSON_FIELD(income), JSON_FIELD(effectiveDate), JSON_FIELD(premium),
            JSON_FIELD(coverage), JSON_FIELD(life), JSON_FIELD(property), JSON_FIELD(pension),
            JSON_FIELD(health), JSON_FIELD(appCustomer), JSON_FIELD(vipLevel),
            JSON_FIELD(valueLabel), JSON_FIELD(clientType), JSON_FIELD(currentCliStage),
            JSON_FIELD(mariSts))

struct CartPage {
    std::vector<CartItem> items;
    /// The size of the whole cart.
    std::int32_t total = 0;
};
JSON_RECORD(CartPage, JSON_FIELD(items), JSON_FIELD(total))

struct CartAddResult {
    std::int32_t requested = 0;
    std::int32_t accepted = 0;
    /// By how much the cart grew.
    std::int32_t added = 0;
    /// Everything else that was accepted, an id that names no cached customer included.
    std::int32_t updated = 0;
    std::int32_t total = 0;
};
JSON_RECORD(CartAddResult, JSON_FIELD(requested), JSON_FIELD(accepted), JSON_FIELD(added),
            JSON_FIELD(updated), JSON_FIELD(total))

TableSpec cart_table();

// Each add is all or nothing, and replaces the row of a customer who is in the cart already.

/// Skips an item without a `clientMainId`, and fills an empty `addedAt` with the present time.
Result<CartAddResult> add_to_cart(LocalDb& db, std::vector<CartItem> items);

/// An id of digits only is a cached row's number; any other is a `clientMainId`.
Result<CartAddResult> add_cache_ids_to_cart(LocalDb& db, const std::vector<std::string>& ids);
Result<CartAddResult> add_all_cache_to_cart(LocalDb& db);

// The lists run from the newest to the oldest, and by `clientMainId` within one second.
Result<std::vector<CartItem>> list_cart_items(LocalDb& db);
Result<CartPage> list_cart_page(LocalDb& db, std::int64_t offset, std::int64_t limit);
Result<std::vector<std::string>> list_cart_ids(LocalDb& db);
Result<std::int32_t> count_cart_items(LocalDb& db);

Result<> remove_from_cart(LocalDb& db, const std::string& client_main_id);
/// Gives the number removed.
Result<std::int32_t> remove_from_cart_many(LocalDb& db, const std::vector<std::string>& ids);
Result<> clear_cart(LocalDb& db);

} // namespace ostrel
