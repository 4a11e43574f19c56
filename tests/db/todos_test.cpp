/*
 * Checks what saving, listing and deleting to-dos do with fields the caller may not decide. Items
 * go in through upsert_todo(), and the returned or listed rows are compared with what was passed.
 */
#include "db/todos.h"

#include "json/write.h"
#include "support/store.h"

namespace ostrel {
namespace {

using Todos = StoreTest;
using testing::ElementsAre;
using testing::MatchesRegex;

TEST_F(Todos, ASaveFillsItsOwnFieldsAndNeverMovesTheLink) {
    // An id of -3 makes a new row. The owner and the update time are replaced, a blank status
    // becomes "open", and the missing registration date is filled in.
    TodoItem item = must(upsert_todo(db, {.id = -3,
                                          .ownerUid = "B",
                                          .statusCode = "  ",
                                          .updatedAt = "x",
                                          .dataType = "plan",
                                          .dataId = 4}));
    EXPECT_EQ(item.ownerUid, "A");
    EXPECT_EQ(item.statusCode, "open");
    EXPECT_THAT(item.registeredAt, MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}"));
    EXPECT_THAT(item.updatedAt, MatchesRegex("[-0-9]{10} [:0-9]{8}"));
    EXPECT_EQ(must(db.count("todo_items WHERE is_manual")), 1);

    item.statusCode = "done";
    item.dataId = 5;
    const TodoItem stored = must(upsert_todo(db, item));
    EXPECT_EQ(stored.statusCode, "done");
    // The link to the data row is fixed at creation: 5 is ignored on the update and 4 stays.
    EXPECT_EQ(stored.dataId, 4);
    EXPECT_EQ(json::write(must(list_todos(db))), json::write(std::vector{stored}));
}

TEST_F(Todos, PinnedOnesLeadAndLockedOnesStay) {
    must(upsert_todo(db, {.pinned = true}));
    must(upsert_todo(db, {.locked = true}));
    must(upsert_todo(db, {}));
    // The pinned item 1 leads; of the others, the later 3 comes before 2.
    EXPECT_THAT(each(must(list_todos(db)), &TodoItem::id), ElementsAre(1, 3, 2));

    // Only 1 and 3 count: 2 is locked, the second 3 is already covered by the first, and 9 does
    // not exist.
    EXPECT_EQ(must(delete_todo(db, {1, 2, 3, 3, 9})), 2);
    EXPECT_EQ(failure_of(upsert_todo(db, {.id = 3})), "记录不存在或已被删除");
    EXPECT_THAT(each(must(list_todos(db)), &TodoItem::id), ElementsAre(2));
}

} // namespace
} // namespace ostrel
