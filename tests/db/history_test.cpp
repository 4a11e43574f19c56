/*
 * Appends entries to the collecting history and lists them, to show that old ones are dropped per
 * owner and that stored rows which can't be read don't hide their entry.
 */
#include "db/history.h"

#include "support/store.h"

namespace ostrel {
namespace {

using History = StoreTest;

TEST_F(History, KeepsEachOwnersNewestHundred) {
    must(append_collect_history(db, {.title = "of A"}));
    sign_in("B");
    for (int count = 1; count <= 102; ++count) {
        must(append_collect_history(db, {.itemCount = count}));
    }
    const auto entries = must(list_collect_history(db));
    // Of B's 102 entries the oldest two are gone; A's single entry doesn't count towards the
    // hundred.
    ASSERT_EQ(entries.size(), 100);
    EXPECT_EQ(entries.front().itemCount, 102);
    EXPECT_EQ(entries.back().itemCount, 3);

    sign_in("A");
    EXPECT_EQ(must(list_collect_history(db)).size(), 1);
}

TEST_F(History, AnEntryWithUnreadableRowsIsListedWithoutThem) {
    must(append_collect_history(db, {.rows = {{.clientMainId = "a"}, {.clientMainId = "b"}}}));
    // A row is an array and may stop early. One element of another shape, or JSON that is cut off,
    // costs the entry its whole list, while itemCount stays.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"([[false,"a"]])", 1}, {R"([[false,"a"],{}])", 0}, {R"([[false,"a"],[fal)", 0}};
    for (const auto& [stored, rows] : cases) {
        must(db.execute("UPDATE collect_history SET rows_json = ?", {stored}));
        const CollectHistoryEntry entry = must(list_collect_history(db)).at(0);
        EXPECT_EQ(entry.rows.size(), rows) << stored;
        EXPECT_EQ(entry.itemCount, 2);
    }
}

} // namespace
} // namespace ostrel
