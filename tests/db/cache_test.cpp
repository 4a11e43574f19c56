/*
 * Saves batches of customers to the cache and reads them back, to show that a save swaps the whole
 * list: the new rows take the place of the old, or, when an insert fails, the old list stays.
 */
#include "db/settings.h"
#include "support/store.h"

namespace ostrel {
namespace {

using Cache = StoreTest;
using testing::ElementsAre;

TEST_F(Cache, ABatchReplacesTheLastWithOneRowPerCustomer) {
    must(save_cache_batch(db, "first", make_customers("old", 2)));
    must(save_cache_batch(db, " second ",
                          {
                              {.id = 99, .clientMainId = "b", .clientName = "early"},
                              {.clientMainId = "\u3000"},
                              {.clientMainId = "a", .clientName = std::string("x\0'y", 4)},
                              {.clientMainId = " b ", .clientName = "late"},
                          }));

    const auto items = must(list_cache_clients(db));
    // The blank id is dropped, and " b " is the same customer as "b": the later row wins but keeps
    // the first one's place.
    EXPECT_THAT(each(items, &CacheClientItem::clientMainId), ElementsAre(" b ", "a"));
    EXPECT_THAT(each(items, &CacheClientItem::clientName),
                ElementsAre("late", std::string("x\0'y", 4)));
    EXPECT_THAT(each(items, &CacheClientItem::id), ElementsAre(3, 4)) << "never reused";
    EXPECT_EQ(kv_get_or_empty(db, "cache_batch_id"), " second ");

    must(clear_cache_clients(db));
    EXPECT_EQ(must(count_cache_clients(db)), 0);
    EXPECT_EQ(must(kv_get(db, "cache_batch_id")), "");
}

TEST_F(Cache, AFailureMidwayLeavesTheOldList) {
    must(save_cache_batch(db, "first", make_customers("old", 2)));
    // Fails at the sixth of nine rows, when the save is already under way.
    must(
        db.execute("CREATE TRIGGER fault BEFORE INSERT ON cache_clients "
                   "WHEN new.client_main_id = 'new5' BEGIN SELECT raise(ABORT, 'fault'); END"));

    EXPECT_EQ(failure_of(save_cache_batch(db, "second", make_customers("new", 9))), "fault");
    EXPECT_THAT(each(must(list_cache_clients(db)), &CacheClientItem::clientMainId),
                ElementsAre("old0", "old1"));
}

} // namespace
} // namespace ostrel
