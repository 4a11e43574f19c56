#include "db/customers/todo_links.h"

#include <map>
#include <utility>

#include "base/clock.h"
#include "db/owner.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

struct StoredTodo {
    std::int64_t id = 0;
    bool is_linked = false;
};

/// By classify code and text.
using StoredTodos = std::map<std::pair<std::string, std::string>, StoredTodo>;

constexpr std::string_view kInsert = R"(
    INSERT INTO todo_items (owner_uid, category_code, classify_code, contact_name, contact_phone,
        sub_item, urgency_code, registered_at, updated_at, status_code, data_type, data_id)
    VALUES (?, 'policy_review', ?, ?, ?, ?, 'critical', ?, ?, 'open', ?, ?))";

Result<StoredTodos> load_stored(LocalDb& db, std::string_view owner) {
    TRY_ASSIGN(Statement select,
               db.prepare("SELECT classify_code, sub_item, id, data_id > 0 AND data_type != '' "
                          "FROM todo_items WHERE owner_uid = ? ORDER BY id"));
    StoredTodos stored;
    TRY(select.for_each_row({owner}, [&](Row& row) {
        StoredTodos::key_type key;
        row.read(key.first, key.second);
        StoredTodo& todo = stored[std::move(key)];
        row.read(todo.id, todo.is_linked);
    }));
    return stored;
}

} // namespace

Result<std::size_t> link_todos_to_customers(LocalDb& db, std::vector<TodoCandidate> candidates) {
    std::size_t added = 0;
    if (candidates.empty()) {
        return added;
    }
    const std::string owner = data_owner_uid(db);
    const std::string today = today_ymd();
    const std::string now = now_ymd_hms();

    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY_ASSIGN(const StoredTodos stored, load_stored(db, owner));
    TRY_ASSIGN(Statement insert, db.prepare(kInsert));
    TRY_ASSIGN(Statement link, db.prepare("UPDATE todo_items SET data_type = ?, data_id = ? "
                                          "WHERE id = ? AND owner_uid = ?"));
    for (const TodoCandidate& todo : sort_todo_candidates(std::move(candidates))) {
        const auto found = stored.find({todo.classifyCode, todo.subItem});
        if (found == stored.end()) {
            TRY(insert.execute({owner, todo.classifyCode, todo.contactName, todo.contactPhone,
                                todo.subItem, today, now, todo.dataType, todo.dataId}));
            ++added;
        } else if (!found->second.is_linked && todo.is_linked()) {
            TRY(link.execute({todo.dataType, todo.dataId, found->second.id, owner}));
        }
    }
    TRY(transaction.commit());
    return added;
}

} // namespace ostrel
