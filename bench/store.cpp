// The store against the bare statements, sent through SQLite's own interface on the same
// connection.
#include "bare.h"
#include "compare.h"
#include "db/cache.h"
#include "db/cart.h"
#include "db/open.h"
#include "db/owner.h"
#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

using Item = CacheClientItem;

struct FilledStore {
    explicit FilledStore(std::size_t count) {
        for (unsigned index = 0; index < count; ++index) {
            items.push_back({0,
                             fmt::format("C{:017}", index * 2654435761U),
                             fmt::format("客户{}", index),
                             "女",
                             "42",
                             "1984-03-05",
                             "黄金",
                             "A",
                             "01",
                             "02",
                             "1",
                             fmt::format("138{:08}", index),
                             "Y",
                             "N",
                             "N",
                             "Y",
                             "Y",
                             "250000",
                             "12800.50",
                             "1000000"});
        }
        must(set_active_owner(db, kOwner, ""));
        must(save_cache_batch(db, "batch", items));
    }

    TempFolder temp;
    LocalDb db = must(open_store(temp.app_folders()));
    const BareSql sql{db.handle()};
    std::vector<Item> items;
};

void save_cache(benchmark::State& state) {
    FilledStore store(size_of(state));
    compare(state, {.work = [&] { must(save_cache_batch(store.db, "batch", store.items)); },
                    .floor = [&] { bare_save_cache(store.sql, store.items); }});
}
BENCHMARK(save_cache)
    ->Name("Save {} collected customers")
    ->Arg(sized(20'000))
    ->Apply(as_comparison);

void list_cache(benchmark::State& state) {
    FilledStore store(size_of(state));
    const auto floor = [&] {
        const auto select = store.sql.prepare(
            "SELECT id, " + kCacheColumns +
            " FROM cache_clients NOT INDEXED WHERE owner_uid = '1000000001' ORDER BY id");
        const int columns = sqlite3_column_count(select.get());
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(select.get(), 0));
            for (int column = 1; column < columns; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(select.get(), column));
                benchmark::DoNotOptimize(sqlite3_column_bytes(select.get(), column));
            }
        }
    };
    compare(state, {.work = [&] { must(list_cache_clients(store.db)); }, .floor = floor});
}
BENCHMARK(list_cache)
    ->Name("List {} collected customers")
    ->Arg(sized(20'000))
    ->Apply(as_comparison);

void compare_with_bare_copy(benchmark::State& state, FilledStore& store,
                            const std::function<void()>& work) {
    const auto floor = [&] {
        store.sql.execute(
            "INSERT INTO cart_items (owner_uid, added_at, client_main_id, client_name, client_sex, "
            "age, birthday, vip_level, value_label, client_type, current_cli_stage, mari_sts, "
            "phone, "
            "life, property, pension, health, app_customer, income, premium, coverage) "
            "SELECT owner_uid, '2026-01-01 00:00:00', " +
            kCacheColumns + " FROM cache_clients WHERE owner_uid = '1000000001'");
    };
    compare(state, {.reset = [&] { must(clear_cart(store.db)); }, .work = work, .floor = floor});
}

void fill_cart(benchmark::State& state) {
    FilledStore store(size_of(state));
    compare_with_bare_copy(state, store, [&] { must(add_all_cache_to_cart(store.db)); });
}
BENCHMARK(fill_cart)->Name("Add all {} to the cart")->Arg(sized(20'000))->Apply(as_comparison);

/// What the page does when every row is ticked.
void fill_cart_by_id(benchmark::State& state) {
    FilledStore store(size_of(state));
    std::vector<std::string> ids;
    for (const Item& item : store.items) {
        ids.push_back(item.clientMainId);
    }
    compare_with_bare_copy(state, store, [&] { must(add_cache_ids_to_cart(store.db, ids)); });
}
BENCHMARK(fill_cart_by_id)
    ->Name("Add {} to the cart by id")
    ->Arg(sized(20'000))
    ->Apply(as_comparison);

} // namespace
} // namespace ostrel
