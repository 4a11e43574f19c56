#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/sql/table.h"
#include "json/record.h"

namespace ostrel {

struct TodoItem {
    /// Below 1 for a to-do that is not stored yet.
    std::int64_t id = 0;
    std::string ownerUid;
    std::string categoryCode;
    std::string classifyCode;
    std::string contactName;
    std::string contactPhone;
    std::string subItem;
    std::string urgencyCode;
    std::string statusCode;
    std::string registeredAt;
    std::string completedAt;
    std::string feedback;
    std::string updatedAt;
    bool pinned = false;
    bool locked = false;
    /// The kind and id of the profile row that it concerns; empty and 0 without a link.
    std::string dataType;
    std::int64_t dataId = 0;
};
JSON_RECORD(TodoItem, JSON_FIELD(id), JSON_FIELD(ownerUid), JSON_FIELD(categoryCode),
            JSON_FIELD(classifyCode), JSON_FIELD(contactName), JSON_FIELD(contactPhone),
            JSON_FIELD(subItem), JSON_FIELD(urgencyCode), JSON_FIELD(statusCode),
            JSON_FIELD(registeredAt), JSON_FIELD(completedAt), JSON_FIELD(feedback),
            JSON_FIELD(updatedAt), JSON_FIELD(pinned), JSON_FIELD(locked), JSON_FIELD(dataType),
            JSON_FIELD(dataId))

TableSpec todo_table();

/// The data owner's to-dos: the pinned ones first, then the newest first.
Result<std::vector<TodoItem>> list_todos(LocalDb& db);

/// Gives the to-do as stored. A new one counts as entered by hand; a stored one keeps its link.
Result<TodoItem> upsert_todo(LocalDb& db, TodoItem item);

/// Passes over locked ones, and gives the number deleted.
Result<std::int32_t> delete_todo(LocalDb& db, const std::vector<std::int64_t>& ids);

} // namespace ostrel
