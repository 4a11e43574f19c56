#include "db/customers/todo_links.h"

#include <map>
#include <set>
#include <utility>

#include "base/clock.h"
#include "db/owner.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

/// The to-dos of one classify code and text.
struct StoredTodos {
    /// Those without a link, the last one first to take one.
    std::vector<std::int64_t> unlinked;
    /// The profile rows that the others concern, by kind and id.
    std::set<std::pair<std::string, std::int64_t>> links;
};

/// By classify code and text.
using StoredKeys = std::map<std::pair<std::string, std::string>, StoredTodos>;

constexpr std::string_view kInsert = R"(
    INSERT INTO todo_items (owner_uid, category_code, classify_code, contact_name, contact_phone,
        sub_item, urgency_code, registered_at, updated_at, status_code, data_type, data_id)
    VALUES (?, 'policy_review', ?, ?, ?, ?, 'critical', ?, ?, 'open', ?, ?))";

Result<StoredKeys> load_stored(LocalDb& db, std::string_view owner) {
    TRY_ASSIGN(Statement select,
               db.prepare("SELECT classify_code, sub_item, id, data_type, data_id FROM todo_items "
                          "WHERE owner_uid = ? ORDER BY id"));
    StoredKeys stored;
    TRY(select.for_each_row({owner}, [&](Row& row) {
        StoredKeys::key_type key;
        std::int64_t id = 0;
        std::pair<std::string, std::int64_t> link;
        row.read(key.first, key.second, id, link.first, link.second);
        StoredTodos& todos = stored[std::move(key)];
        if (link.first.empty() || link.second <= 0) {
            todos.unlinked.push_back(id);
        } else {
            todos.links.insert(std::move(link));
        }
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
    TRY_ASSIGN(StoredKeys stored, load_stored(db, owner));
    TRY_ASSIGN(Statement insert, db.prepare(kInsert));
    TRY_ASSIGN(Statement link, db.prepare("UPDATE todo_items SET data_type = ?, data_id = ? "
                                          "WHERE id = ? AND owner_uid = ?"));
    const auto add = [&](const TodoCandidate& todo) -> Result<std::int64_t> {
        TRY_ASSIGN(const std::int64_t id,
                   insert.insert({owner, todo.classifyCode, todo.contactName, todo.contactPhone,
                                  todo.subItem, today, now, todo.dataType, todo.dataId}));
        ++added;
        return id;
    };
    // A proposal for a profile row repeats only a to-do of that row, or else takes the link of one
    // that has none: the texts name only the person, and namesakes are not one customer. One
    // without a link repeats any to-do of its text.
    for (const TodoCandidate& todo : sort_todo_candidates(std::move(candidates))) {
        const auto [found, is_new] = stored.try_emplace({todo.classifyCode, todo.subItem});
        StoredTodos& same = found->second;
        if (!todo.is_linked()) {
            if (is_new) {
                TRY_ASSIGN(const std::int64_t id, add(todo));
                same.unlinked.push_back(id);
            }
        } else if (same.links.emplace(todo.dataType, todo.dataId).second) {
            if (same.unlinked.empty()) {
                TRY(add(todo));
            } else {
                TRY(link.execute({todo.dataType, todo.dataId, same.unlinked.back(), owner}));
                same.unlinked.pop_back();
            }
        }
    }
    TRY(transaction.commit());
    return added;
}

} // namespace ostrel
