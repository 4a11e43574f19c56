/*
 * Fills the cart directly, by ids of cached rows or with the whole cache, and checks the five
 * counts an add returns: entries given, entries usable, rows added, rows updated and the cart's
 * size afterwards. Repeating an add updates rows instead of doubling them.
 */
#include "db/cart.h"

#include "support/store.h"

namespace ostrel {
namespace {

using Cart = StoreTest;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST_F(Cart, ADirectAddCountsAndReplaces) {
    EXPECT_THAT(must(add_to_cart(db, {{.clientMainId = "a", .addedAt = "2020", .phone = "1"},
                                      {},
                                      {.clientMainId = "b", .addedAt = "2021"}})),
                FieldsAre(3, 2, 2, 0, 2));
    EXPECT_THAT(must(list_cart_ids(db)), ElementsAre("b", "a"));

    // The first c is new, while a and the second c are updates, hence 1 and 2. Without a date a
    // moves to the front, and its old phone is wiped because a row is replaced whole.
    EXPECT_THAT(must(add_to_cart(db, {{.clientMainId = "a"},
                                      {.clientMainId = "c"},
                                      {.clientMainId = "c", .addedAt = "2021", .phone = "3"}})),
                FieldsAre(3, 3, 1, 2, 3));
    EXPECT_THAT(must(list_cart_ids(db)), ElementsAre("a", "b", "c"));
    EXPECT_THAT(each(must(list_cart_items(db)), &CartItem::phone), ElementsAre("", "", "3"));

    EXPECT_EQ(must(remove_from_cart_many(db, {"a", "a", "none", "c"})), 2);
    EXPECT_THAT(must(add_to_cart(db, {})), FieldsAre(0, 0, 0, 0, 1));
}

TEST_F(Cart, IdsNameCachedRowsByNumberOrByIdentity) {
    must(save_cache_batch(db, "", make_customers("c", 1000)));
    // "02" is row number 2, which is c1 because c0 has number 1. The blank, the repeated c5 and
    // the last number, one above the int64 range, are not counted, which leaves four.
    EXPECT_THAT(must(add_cache_ids_to_cart(
                    db, {"c5", " c5 ", "", "02", "c1", "none", "9223372036854775808"})),
                FieldsAre(4, 4, 2, 1, 2)); // c1, named twice, updates once; "none" is neither
    EXPECT_THAT(must(list_cart_ids(db)), ElementsAre("c1", "c5"));
    EXPECT_THAT(must(add_cache_ids_to_cart(db, {"gone", "also gone"})), FieldsAre(2, 2, 0, 0, 2));

    const auto ids = each(make_customers("c", 900), &CacheClientItem::clientMainId);
    EXPECT_THAT(must(add_cache_ids_to_cart(db, ids)), FieldsAre(900, 900, 898, 2, 900));
    EXPECT_THAT(must(add_all_cache_to_cart(db)), FieldsAre(1000, 1000, 100, 900, 1000));
}

TEST_F(Cart, APageAlwaysKnowsTheTotal) {
    must(save_cache_batch(db, "", make_customers("c", 3)));
    must(add_all_cache_to_cart(db));
    const auto page = [&](std::int64_t offset, std::int64_t limit) {
        const CartPage result = must(list_cart_page(db, offset, limit));
        EXPECT_EQ(result.total, 3);
        return each(result.items, &CartItem::clientMainId);
    };
    EXPECT_THAT(page(-5, 2), ElementsAre("c0", "c1"));
    // Adding offset and limit would overflow here.
    EXPECT_THAT(page(2, INT64_MAX), ElementsAre("c2"));
    EXPECT_THAT(page(3, 1), IsEmpty());
    EXPECT_THAT(page(0, 0), IsEmpty());
    // SQLite takes a negative LIMIT as no limit, so -1 can't be passed on as it is.
    EXPECT_THAT(page(0, -1), IsEmpty());
}

} // namespace
} // namespace ostrel
