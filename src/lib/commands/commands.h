#pragma once

#include "lib/dispatch/command_table.h"

// One function, and one file, for each group of commands.
namespace ostrel {

void add_application_commands(CommandTable& table);
void add_cache_commands(CommandTable& table);
void add_cancel_commands(CommandTable& table);
void add_cart_commands(CommandTable& table);
void add_collect_commands(CommandTable& table);
void add_customer_commands(CommandTable& table);
void add_data_commands(CommandTable& table);
void add_dict_commands(CommandTable& table);
void add_import_commands(CommandTable& table);
void add_portal_commands(CommandTable& table);
void add_result_commands(CommandTable& table);
void add_session_commands(CommandTable& table);
void add_todo_commands(CommandTable& table);
void add_update_commands(CommandTable& table);

} // namespace ostrel
