#include "db/cart.h"

#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

namespace ostrel {
namespace {

Result<CartAddResult> add_one_to_cart(LocalDb& db, const CartItem& item) {
    return add_to_cart(db, {item});
}

} // namespace

void add_cart_commands(CommandTable& table) {
    const auto ids = arg<std::vector<std::string>>("ids");
    table.sync("db_add_to_cart", arg<CartItem>("item"), locked(add_one_to_cart));
    table.sync("db_add_to_cart_many", arg<std::vector<CartItem>>("items"), locked(add_to_cart));
    table.sync("db_remove_from_cart", arg<std::string>("clientMainId"), locked(remove_from_cart));
    table.sync("db_remove_from_cart_many", ids, locked(remove_from_cart_many));
    table.sync("db_clear_cart", locked(clear_cart));
    table.sync("db_cart_count", locked(count_cart_items));

    table.async("db_list_cart", locked(list_cart_items));
    table.async("db_list_cart_page", arg<std::int64_t>("offset"), arg<std::int64_t>("limit"),
                locked(list_cart_page));
    table.async("db_list_cart_ids", locked(list_cart_ids));
    table.async("db_add_cache_ids_to_cart", ids, locked(add_cache_ids_to_cart));
    table.async("db_add_all_cache_to_cart", locked(add_all_cache_to_cart));
}

} // namespace ostrel
