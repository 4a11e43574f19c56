#include "db/todos.h"

#include "db/layouts.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

namespace ostrel {

void add_todo_commands(CommandTable& table) {
    table.sync("db_list_todos", locked(list_todos));
    table.sync("db_upsert_todo", arg<TodoItem>("item"), locked(upsert_todo));
    table.sync("db_delete_todos", arg<std::vector<std::int64_t>>("ids"), locked(delete_todo));
    table.sync("db_get_todo_columns", locked(get_todo_columns));
    table.sync("db_set_todo_columns", arg<std::string>("value"), locked(set_todo_columns));
}

} // namespace ostrel
