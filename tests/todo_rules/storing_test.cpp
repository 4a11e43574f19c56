#include <future>

#include "db/customers/todo_links.h"
#include "db/todos.h"
#include "support/desktop.h"
#include "support/store.h"
#include "todo_rules/worker/todo_worker.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class TodoStoring : public StoreTest {
protected:
    // Row 0 means no link, and the table name is then left empty as well.
    static TodoCandidate proposal(std::string text, std::int64_t row = 0) {
        return {"甲", "1", std::move(text), "phone_incomplete", row == 0 ? "" : "customer", row};
    }

    // SQLite's FAIL neither undoes earlier changes nor ends the transaction, so the rollback has
    // to come from the code under test.
    void refuse(std::string_view text) {
        must(
            db.execute(fmt::format("CREATE TRIGGER refuse BEFORE INSERT ON todo_items WHEN "
                                   "new.sub_item = '{}' BEGIN SELECT RAISE(FAIL, 'no'); END",
                                   text)));
    }

    std::vector<std::string> listed() {
        std::vector<std::string> lines;
        for (const TodoItem& todo : must(list_todos(db))) {
            lines.push_back(fmt::format("{} {} {}", todo.subItem, todo.statusCode, todo.dataId));
        }
        return lines;
    }
};

TEST_F(TodoStoring, AKnownTodoOnlyGainsTheLinkThatItLacked) {
    EXPECT_EQ(
        must(link_todos_to_customers(db, {proposal("b", 2), proposal("a"), proposal("b", 2)})), 2);
    TodoItem first = must(list_todos(db)).front();
    EXPECT_EQ(first.categoryCode + ' ' + first.urgencyCode, "policy_review critical");
    EXPECT_EQ(must(db.count("todo_items WHERE is_manual")), 0);
    first.statusCode = "done";
    must(upsert_todo(db, first));

    // The texts name only the person: the same text for another profile row is a namesake's.
    EXPECT_EQ(must(link_todos_to_customers(
                  db, {proposal("a", 5), proposal("a", 7), proposal("b"), proposal("b", 2),
                       proposal("b", 6), proposal("c"), proposal("c", 8)})),
              3);
    // The unlinked a took row 5, and the c of this batch took row 8. New are a for 7, b for 6 and
    // c, the three counted above; the known b stays done.
    EXPECT_THAT(listed(), ElementsAre("c open 8", "b open 6", "a open 7", "b done 2", "a open 5"));
    EXPECT_EQ(must(link_todos_to_customers(db, {proposal("a", 7), proposal("c")})), 0);

    sign_in("B");
    EXPECT_EQ(must(link_todos_to_customers(db, {proposal("a")})), 1);
}

TEST_F(TodoStoring, AFailureLeavesNothingOfTheBatch) {
    must(link_todos_to_customers(db, {proposal("a")}));
    refuse("c");
    EXPECT_EQ(
        failure_of(link_todos_to_customers(db, {proposal("a", 1), proposal("b"), proposal("c")})),
        "no");
    // Neither b nor the link of a to row 1 is left.
    EXPECT_THAT(listed(), ElementsAre("a open 0"));
}

TEST_F(TodoStoring, TheWorkerStoresInBatchesAndOutlivesOneThatFails) {
    refuse("5001");
    // The fixture's db is moved from here on, so listed() cannot serve in this test.
    Guarded<LocalDb> store(std::move(db));
    RecordedEvents events;
    std::vector<std::string> log;
    TodoWorker worker(store, events, [&](LogLevel, auto, auto text) { log.emplace_back(text); });

    // The pool's one thread is kept busy until all are submitted, and then runs its tasks in order.
    ThreadPool pool(1);
    const auto submit = [&](int first, int last) {
        std::promise<void> submitted;
        std::promise<void> stored;
        pool.detach([&] { submitted.get_future().wait(); });
        for (int number = first; number <= last; ++number) {
            worker.submit(pool, proposal(std::to_string(number)));
        }
        // Runs behind the tasks that the submissions queued, so the wait ends once those are
        // through.
        pool.detach([&] { stored.set_value(); });
        submitted.set_value();
        stored.get_future().wait();
    };
    submit(1, 10'002);
    submit(1, 2);
    // The batches are 1 to 5000, then 5001 to 10000, which fails as a whole, then the last two.
    // Submitting 1 and 2 again adds nothing and sends no event.
    EXPECT_THAT(events.take("todos-updated"), ElementsAre(5000, 2));
    EXPECT_THAT(log, ElementsAre("待办规则写入失败: no"));
}

} // namespace
} // namespace ostrel
