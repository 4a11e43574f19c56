#pragma once

#include "lib/dispatch/command_table.h"

// One function, and one file, for each group of commands.
namespace ostrel {

void add_application_commands(CommandTable& table);
void add_cancel_commands(CommandTable& table);

} // namespace ostrel
