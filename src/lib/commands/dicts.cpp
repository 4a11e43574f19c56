#include "filter_items/dictionaries.h"
#include "lib/commands/commands.h"
#include "lib/commands/locked.h"

namespace ostrel {

void add_dict_commands(CommandTable& table) {
    table.sync("dict_list", locked(list_dicts));
    table.sync("shop_fetch_dicts", locked(list_dict_options));
    table.sync("ensure_filter_items", locked(load_filter_items));
}

} // namespace ostrel
