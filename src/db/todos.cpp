#include "db/todos.h"

#include "base/clock.h"
#include "base/text.h"
#include "db/delete_each.h"
#include "db/owner.h"
#include "db/sql/columns.h"

namespace ostrel {
namespace {

/// What every save writes.
const Columns<TodoItem> kColumns = {
    {"category_code", &TodoItem::categoryCode},
    {"classify_code", &TodoItem::classifyCode},
    {"contact_name", &TodoItem::contactName},
    {"contact_phone", &TodoItem::contactPhone},
    {"sub_item", &TodoItem::subItem},
    {"urgency_code", &TodoItem::urgencyCode},
    {"status_code", &TodoItem::statusCode},
    {"registered_at", &TodoItem::registeredAt},
    {"completed_at", &TodoItem::completedAt},
    {"feedback", &TodoItem::feedback},
    {"updated_at", &TodoItem::updatedAt},
    {"pinned", &TodoItem::pinned},
    {"locked", &TodoItem::locked},
};

TodoItem read_todo(Row& row) {
    TodoItem item = kColumns.read(row);
    row.read(item.id, item.ownerUid, item.dataType, item.dataId);
    return item;
}

std::string columns_for_read_todo() {
    return join_names(kColumns.names({"id", "owner_uid", "data_type", "data_id"}));
}

Result<TodoItem> insert_todo(LocalDb& db, TodoItem item) {
    const Names names = kColumns.names({"owner_uid", "data_type", "data_id", "is_manual"});
    TRY_ASSIGN(item.id,
               db.insert("INSERT INTO " + insert_target("todo_items", names),
                         kColumns.values(item, {item.ownerUid, item.dataType, item.dataId, true})));
    return item;
}

Result<TodoItem> update_todo(LocalDb& db, const TodoItem& item) {
    const auto sql =
        fmt::format("UPDATE todo_items SET {} WHERE id = ? AND owner_uid = ? RETURNING {}",
                    assignments(kColumns.names()), columns_for_read_todo());
    TRY_ASSIGN(const auto stored,
               db.query(sql, kColumns.values(item, {item.id, item.ownerUid}), read_todo));
    if (stored.empty()) {
        return no_such_row();
    }
    return stored.front();
}

} // namespace

TableSpec todo_table() {
    const std::vector<ColumnSpec> set_once = {{"id", kIdColumn},
                                              {"owner_uid"},
                                              {"data_type"},
                                              {"data_id", kIntegerColumn},
                                              {"is_manual", kIntegerColumn}};
    return {
        .name = "todo_items",
        .columns = concat(set_once, kColumns.specs()),
        .indexes = {{"idx_todo_owner", "owner_uid"}},
    };
}

Result<std::vector<TodoItem>> list_todos(LocalDb& db) {
    const auto sql =
        fmt::format("SELECT {} FROM todo_items WHERE owner_uid = ? ORDER BY pinned DESC, id DESC",
                    columns_for_read_todo());
    return db.query(sql, {data_owner_uid(db)}, read_todo);
}

Result<TodoItem> upsert_todo(LocalDb& db, TodoItem item) {
    item.ownerUid = data_owner_uid(db);
    item.updatedAt = now_ymd_hms();
    if (is_blank(item.registeredAt)) {
        item.registeredAt = today_ymd();
    }
    if (is_blank(item.statusCode)) {
        item.statusCode = "open";
    }
    return item.id < 1 ? insert_todo(db, std::move(item)) : update_todo(db, item);
}

Result<std::int32_t> delete_todo(LocalDb& db, const std::vector<std::int64_t>& ids) {
    return delete_each(db, "DELETE FROM todo_items WHERE owner_uid = ? AND id = ? AND NOT locked",
                       data_owner_uid(db), ids);
}

} // namespace ostrel
